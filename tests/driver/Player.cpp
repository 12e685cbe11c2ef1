/*
 * Plays recipes by looking at the screen and doing what the pictured hand shows.
 * followHintsUntil() repeats followHint(), which picks a button, a tap, a tool or a bite;
 * useTool() then grabs the tool and carries or rubs it. The touches of a held tool share finger_:
 * grab() sets it, moveWhileAsked() advances it a frame at a time, and useTool() lifts it there.
 * The game's ceasing to take input is the sign that a tool has done its work. Where play gets
 * stuck, a runtime_error names the scene.
 */
#include "driver/Player.h"

#include <cstdlib>

#include "engine/Files.h"
#include "menus/ScaledLayer.h"

namespace mirabun {
namespace {

// The ending matters: pictures are matched by their start, and without it this would match the
// tapping hand too.
constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kTappingHand = "Indication_Hand_Anim";
constexpr const char* kGrape = "FB_screen1_fruit_10_";
// In design units: how far the finger moves in a frame, and the most that the hand bobs.
constexpr double kStride = 24;
// In carry(), a hand that has moved less than this counts as still pointing at the same place.
constexpr double kBob = 50;
// No scene takes as many.
constexpr int kMostHints = 80;
constexpr double kLongestRubSeconds = 10;
constexpr double kLongestSwingSeconds = 1.2;
// After a drop, when the pouring or cutting is in full swing.
constexpr double kActionShotSeconds = 1.7;

// Matched with case and spaces: "add " passes over "add_powder.mp3", which is the sound of an
// action.
constexpr std::array kPromptStarts{"add ",       "add_Fruit", "apply ",  "cook ",      "cut a",
                                   "fry paneer", "mix ",      "roll it", "selection_", "smoothie_"};

// The starts of the pictures' names: of what can be picked up, and of what a tool is brought to.
// clang-format off
const std::vector<std::string> kTools{
    "S_screen1_plate", "sw1_plate.png", "FB2_bowl1.png", "smoothie_Plate", "soup_bowl1",
    "salt_", "pepper_", "sw1_pepper", "cumin_powder", "hot_spices", "dried_herbs",
    "S_screen1_water_jug", "olive_oil", "plorvy2_milk", "smoothie1_cocoa", "smoothie1_chocolate",
    "smoothie1_vanilla", "smoothie1_coconut", "smoothie1_jug_back",
    "PR_screen2_spoon.png", "spoon_small", "smoothie1_spoon.png", "Jq_spoon1.png",
    "sw1_spon.png", "spatula", "knife", "sw2_knife.png", "PR_screen2_roller", "PR_screen3_zaro",
    "soup_pan_lid", "S_screen1_egg", "S_screen2_egg", "sw2_plate1", "PR_screen2_bread.png",
    "PR_screen2_bread_Roll", "FB_screen1_fruit"};
// Some starts are in both lists, such as S_screen1_plate, because a picture can be carried as well
// as have things brought to it.
const std::vector<std::string> kThings{
    "S_screen1_pan.png", "S_screen3_bowl.png", "FB2_bowl.png", "FB_screen2_bowl_",
    "Jq_screen4_ready_bowl1", "smoothie1_jug_back", "smoothie2_glass_back", "S_screen1_plate",
    "S_screen2_chopping_board", "S_screen2_egg.png", "sw2_bread1", "PR_screen2_bread_",
    "FB_screen1_fruit", "girl_1"};
// clang-format on
// In her picture.
constexpr Vec2 kGirlsMouth{250, 380};

// Gives 18 points from 0 to 340 degrees, starting straight above the middle. The first is not
// repeated at the end, since rub() goes round again by itself.
std::vector<Vec2> circle(Vec2 middle, double radius) {
    std::vector<Vec2> points;
    for (double degrees = 0; degrees < 360; degrees += 20) {
        points.push_back(middle +
                         Vec2{std::sin(radians(degrees)), std::cos(radians(degrees))} * radius);
    }
    return points;
}

// From side to side and from the top down, well inside the box.
std::vector<Vec2> zigzag(const Rect& box) {
    std::vector<Vec2> points;
    for (const Vec2 share :
         {Vec2{0.15, 0.8}, {0.85, 0.8}, {0.15, 0.5}, {0.85, 0.5}, {0.15, 0.2}, {0.85, 0.2}}) {
        // In a box of 200 by 100 at the origin, the finger visits 30,80, then 170,80, then 30,50,
        // and so on.
        points.push_back(box.low() + Vec2{box.width, box.height} * share);
    }
    return points;
}

}  // namespace

Player::Player(const DriverOptions& options) : Driver(options), size_(options.size) {
    if (const char* folder = std::getenv("MIRABUN_SHOTS")) {
        shotsFolder_ = folder;
    }
}

// Screen units for one design unit. The smaller ratio wins: a screen twice as wide as the design
// but just as high still gives 1.
double Player::unit() const {
    return std::min(size_.width / kDesignSize.width, size_.height / kDesignSize.height);
}

// Waits and touches all run their frames through here, so a planned shot can fall in the middle of
// an action. A negative nextShotAt_ means that none is planned.
void Player::frame() {
    Driver::frame();
    if (nextShotAt_ >= 0 && time() >= nextShotAt_) {
        snap();
    }
}

void Player::snap() {
    // Any snap cancels the planned one, even when no folder is set and nothing is saved.
    nextShotAt_ = -1;
    if (!shotsFolder_.empty()) {
        // Gives names such as 768x1024-001-LevelSelect.png; the running number keeps shots of one
        // scene apart.
        std::array<char, 64> name{};
        std::snprintf(name.data(), name.size(), "/%.0fx%.0f-%03d-", size_.width, size_.height,
                      ++shots_);
        std::filesystem::create_directories(shotsFolder_);
        screenshot().save(shotsFolder_ + name.data() + scene() + ".png");
    }
}

// An empty start matches every picture. The drawing order is kept.
std::vector<NodeInfo> Player::seen(const std::string& pictureStart) const {
    std::vector<NodeInfo> found = nodes();
    std::erase_if(found, [&](const NodeInfo& node) {
        return !node.picture.starts_with(pictureStart) || !node.shown || node.opacity == 0 ||
               node.box.width == 0 || !node.box.intersects(Rect::between({}, size_.corner()));
    });
    return found;
}

NodeInfo Player::find(const std::string& pictureStart) const {
    const std::vector<NodeInfo> found = seen(pictureStart);
    if (found.empty()) {
        throw std::runtime_error("no " + pictureStart + " to be seen in " + scene());
    }
    // The last one drawn lies on top.
    return found.back();
}

Pixel Player::pixelAt(Vec2 point) {
    return screenshot().at(static_cast<int>(point.x), static_cast<int>(point.y));
}

std::vector<std::string> Player::named(const std::string& kind) const {
    std::vector<std::string> names;
    for (const Event& event : events()) {
        if (event.kind == kind) {
            names.push_back(event.name);
        }
    }
    return names;
}

// Counts looped starts too, but nothing from before the events were last forgotten.
int Player::timesHeard(const std::string& effect) const {
    return static_cast<int>(std::ranges::count(named("effect"), effect));
}

std::vector<std::string> Player::prompts() const {
    std::vector<std::string> heard = named("effect");
    std::erase_if(heard, [](const std::string& name) {
        return std::ranges::none_of(kPromptStarts,
                                    [&](auto start) { return name.starts_with(start); });
    });
    return heard;
}

void Player::waitUntil(const Condition& condition, const std::string& what, double limitSeconds) {
    // Tested before the first frame, so a condition that already holds costs no time. The limit is
    // in virtual seconds.
    for (const double limit = time() + limitSeconds; !condition(); frame()) {
        if (time() > limit) {
            throw std::runtime_error("waited in vain for " + what + " in " + scene());
        }
    }
}

void Player::waitForInput() {
    waitUntil([this] { return input(); }, "input");
}

void Player::waitForScene(const std::string& sceneClass) {
    // During a fade scene() already names the incoming layer, so the name alone would be too
    // early.
    waitUntil([&] { return scene() == sceneClass && !director().isChanging(); }, sceneClass);
}

void Player::tap(Vec2 point, int finger) {
    down(point, finger);
    up(point, finger);
}

void Player::slide(Vec2 from, Vec2 to) {
    // With a unit of 1, a way of 100 takes 5 moves of 20, and the last lands exactly on the
    // target. No distance means no move.
    const double strides = std::ceil((to - from).length() / (kStride * unit()));
    for (double stride = 1; stride <= strides; ++stride) {
        move(mix(from, to, stride / strides));
    }
}

void Player::drag(Vec2 from, Vec2 to) {
    down(from);
    slide(from, to);
    up(to);
}

void Player::goHome(int finger) {
    if (!sees("BT_Home.png")) {
        tapOn("BT_Menu.png", finger);
        wait(0.3);
    }
    tapOn("BT_Home.png", finger);
}

void Player::choose(const std::string& picture) {
    waitForInput();
    // The strip may be showing off its length.
    wait(2.5);
    const Vec2 middle = size_.centre();
    const auto offCentre = [&] {
        // Looks through all nodes, not just those seen, because the button may still be off the
        // screen.
        const std::vector<NodeInfo> all = nodes();
        const auto button = std::ranges::find(all, picture, &NodeInfo::picture);
        if (button == all.end()) {
            throw std::runtime_error("no " + picture + " to choose in " + scene());
        }
        return button->box.centre().x - middle.x;
    };
    for (int swipes = 0; std::abs(offCentre()) > middle.x / 2 && swipes < kMostHints; ++swipes) {
        // On a screen 768 wide, a button 500 to the right of the middle is clamped to 384, so the
        // finger slides from 576 to 192. Swiping stops once the button is within 192 of the
        // middle.
        const Vec2 half{std::clamp(offCentre(), -middle.x, middle.x) / 2, 0};
        down(middle + half);
        slide(middle + half, middle - half);
        // The finger rests before it lifts, so the swipe ends without speed.
        wait(0.2);
        up(middle - half);
    }
    snap();
    const std::string chooser = scene();
    tapOn(picture);
    waitUntil([&] { return scene() != chooser; }, "the choice");
}

// The flavour matters only for a smoothie. For a fruit bowl the tests set the group in game before
// they call this.
void Player::startRecipe(Recipe recipe, int flavour) {
    choose(numbered("BT_Level_", static_cast<int>(recipe), ".png"));
    if (recipe == Recipe::Smoothie) {
        choose(numbered("BT_smoothie", flavour, ".png"));
    }
    nextShotAt_ = time() + 2;
}

// A snapshot of the hand as it is now; it goes stale with the next frame, so callers ask again.
std::optional<Pointing> Player::hand() const {
    return sees(kHand) ? std::optional(Pointing(find(kHand), kHand, unit())) : std::nullopt;
}

std::vector<NodeInfo> Player::toolsSeen() const {
    std::vector<NodeInfo> tools = seen("");
    std::erase_if(tools, [](const NodeInfo& node) {
        return std::ranges::none_of(
            kTools, [&](const std::string& start) { return node.picture.starts_with(start); });
    });
    return tools;
}

// Unlike toolShown(), this neither waits nor throws, and gives nothing while the fingertip is
// beside the tool.
std::optional<NodeInfo> Player::toolPointedAt() const {
    const std::optional<Pointing> pointing = hand();
    const auto tool = pointing ? pointing->touched(seen(""), kTools) : std::nullopt;
    return tool ? std::optional(tool->first) : std::nullopt;
}

// The hand bobs, and the fingertip may be on the tool only at the bottom of its swing.
std::pair<NodeInfo, Vec2> Player::toolShown() {
    waitUntil([this] { return input() && hand(); }, "the hand");
    // Tries again each frame for a full swing before it reports what lies under the fingertip
    // instead.
    for (const double limit = time() + kLongestSwingSeconds;; frame()) {
        const std::optional<Pointing> pointing = hand();
        if (!pointing || !input()) {
            throw std::runtime_error("the hand goes away in " + scene());
        }
        if (const auto tool = pointing->touched(seen(""), kTools)) {
            return *tool;
        }
        if (time() > limit) {
            const std::optional<NodeInfo> under = pointing->under(seen(""));
            throw std::runtime_error("the fingertip is on " + (under ? under->picture : "nothing") +
                                     ", which is no tool, in " + scene());
        }
    }
}

Vec2 Player::grab() {
    const auto [tool, point] = toolShown();
    finger_ = aim == Aim::Middle ? tool.drawn.centre() : point;
    // A tool that is taken plays this sound within the one frame that down() runs, so an unchanged
    // count means that the touch missed. On success the finger stays down, and the caller must
    // lift it.
    const int clicks = timesHeard("button.mp3");
    down(finger_);
    if (timesHeard("button.mp3") == clicks) {
        throw std::runtime_error(tool.picture + " is not taken where the fingertip is in " +
                                 scene());
    }
    return finger_;
}

void Player::followHint() {
    waitForInput();
    // The order decides: a button that ends the step goes before any hand, and the camera before
    // the next button.
    if (sees("BT_Level_Next.png") || sees("BT_Camera.png")) {
        snap();
        tapOn(sees("BT_Camera.png") ? "BT_Camera.png" : "BT_Level_Next.png");
    } else if (sees(kTappingHand)) {
        snap();
        tapAsShown();
    } else if (hand()) {
        snap();
        useTool();
    } else {
        // Returns early, so no action shot is planned for a bite or a grape.
        return doWithoutHint();
    }
    nextShotAt_ = time() + kActionShotSeconds;
}

void Player::tapAsShown() {
    // The first picture's name is passed whichever picture of the animation is showing.
    const Pointing tapping(find(kTappingHand), "Indication_Hand_Anim_1.png", unit());
    const std::optional<NodeInfo> under = tapping.under(seen(""));
    tap(aim == Aim::Middle && under ? under->drawn.centre() : tapping.fingertip());
}

void Player::useTool() {
    const std::string tool = toolShown().first.picture;
    // Read before the grab, because the hand may move or vanish once the tool is taken.
    // toolShown() returns in the same frame in which it saw the hand, so there is one to read.
    const Pointing atTool = *hand();
    grab();
    snap();
    if (tool.starts_with("sw1_spon") || tool.starts_with("spatula")) {
        rub(circle(destination(atTool), 50 * unit()));
    } else if (tool.starts_with("PR_screen2_roller")) {
        // Here the hand is read after the grab, and the roller goes 60 design units to either side
        // of where it points now.
        const Vec2 middle = destination(*hand());
        rub({middle + Vec2{0, 60 * unit()}, middle - Vec2{0, 60 * unit()}});
    } else if (tool.starts_with("sw2_knife")) {
        rub(zigzag(find("sw2_bread1").drawn));
    } else if (hand()) {
        // Without a hand, it is a spoon that dips.
        carry();
    }
    up(finger_);
}

Vec2 Player::destination(const Pointing& pointing) const {
    // At the fingertip the hand's aim is taken literally; otherwise the nearest known thing is the
    // target, and the middle of the table if there is none.
    if (aim == Aim::Fingertip) {
        return pointing.fingertip();
    }
    const std::optional<NodeInfo> thing = pointing.nearest(seen(""), kThings);
    if (!thing) {
        return centreOf("table1.png");
    }
    return thing->picture == "girl_1.png" ? thing->toWorld(kGirlsMouth) : thing->box.centre();
}

// The hand may move on while the tool is held, as it does when the skimmer has lifted a roll.
void Player::carry() {
    // Arriving with input still on means that the tool was not taken there. If the hand has
    // meanwhile moved 50 design units or more, it is followed to the new place; a smaller shift is
    // just bobbing, and the drop counts as refused. The check for a missing hand must come before
    // the loop reads it again.
    for (Pointing followed = *hand(); moveWhileAsked(destination(followed)); followed = *hand()) {
        if (!hand() || (hand()->fingertip() - followed.fingertip()).length() < kBob * unit()) {
            throw std::runtime_error("the tool is refused where the hand points in " + scene());
        }
    }
}

// False once the tool has been taken.
bool Player::moveWhileAsked(Vec2 to) {
    while (input() && finger_ != to) {
        const double left = (to - finger_).length();
        // With a unit of 1 and 60 to go, the steps are 24, 24 and 12. The last one assigns the
        // target itself, so that the exact comparison ends the loop.
        finger_ = left <= kStride * unit() ? to : mix(finger_, to, kStride * unit() / left);
        move(finger_);
    }
    return input();
}

// Needs at least two different points: when the finger is already at the next one, no frame runs,
// and with a single point the time limit would never be reached.
void Player::rub(const std::vector<Vec2>& round) {
    const double limit = time() + kLongestRubSeconds;
    for (size_t next = 0; moveWhileAsked(round[next % round.size()]); ++next) {
        if (time() > limit) {
            throw std::runtime_error("the rubbing never ends in " + scene());
        }
    }
}

void Player::doWithoutHint() {
    if (!sees(kGrape)) {
        return nibble();
    }
    wait(0.6);
    // Searched for again after the wait, as the grape may have moved.
    tap(find(kGrape).drawn.centre());
}

// With no hand to follow, there is something to eat or drink in the middle of the table.
void Player::nibble() {
    // Each bite is 2.4 radians, about 137 degrees, further round the ring, so that bites in a row
    // land far apart.
    const double turn = 2.4 * ++nibbles_;
    // Even and odd bites differ where the screen is taller than the design's shape: at the
    // design's width and 1.5 times its height, they aim around 385 and 577.5.
    const double height = 385 * (nibbles_ % 2 == 0 ? unit() : size_.height / kDesignSize.height);
    const Vec2 point =
        Vec2{size_.width * 0.48, height} + Vec2{std::sin(turn), std::cos(turn)} * (90 * unit());
    down(point);
    wait(0.4);
    up(point);
}

void Player::followHintsUntil(const Condition& done) {
    // Counted by scene, so the limit applies to each scene and not to the whole recipe.
    std::map<std::string, int> hints;
    while (++hints[scene()] <= kMostHints) {
        // The goal may be reached while no input is taken, as in a fade, so the wait ends on
        // either and the goal is asked about again.
        waitUntil([&] { return done() || input(); }, "input");
        if (done()) {
            return;
        }
        followHint();
    }
    throw std::runtime_error("the hints lead nowhere in " + scene());
}

void Player::playTo(const std::string& sceneClass) {
    followHintsUntil([&] { return scene() == sceneClass; });
    // The goal above is met as soon as the fade begins; this waits for its end.
    waitForScene(sceneClass);
}

}  // namespace mirabun
