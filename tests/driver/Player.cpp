#include "driver/Player.h"

#include <cstdlib>
#include <utility>

#include "engine/Files.h"
#include "menus/ScaledLayer.h"
#include "recipes/template/Step.h"

namespace mirabun {
namespace {

constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kTappingHand = "Indication_Hand_Anim";
// In design units: from the hand's centre to its fingertip, and how far beyond that the eye
// follows.
constexpr double kFingerLength = 66;
constexpr double kGaze = 150;
constexpr double kStride = 24;
// No scene takes as many.
constexpr int kMostHints = 80;
constexpr double kLongestHoldSeconds = 40;
// After a drop, when the pouring or cutting is in full swing.
constexpr double kActionShotSeconds = 1.7;

constexpr std::array kPromptStarts{"add ",       "add_Fruit", "apply ",  "cook ",      "cut a",
                                   "fry paneer", "mix ",      "roll it", "selection_", "smoothie_"};

}  // namespace

Player::Player(const DriverOptions& options) : Driver(options), size_(options.size) {
    if (const char* folder = std::getenv("MIRABUN_SHOTS")) {
        shotsFolder_ = folder;
    }
}

double Player::unit() const {
    return std::min(size_.width / kDesignSize.width, size_.height / kDesignSize.height);
}

void Player::frame() {
    Driver::frame();
    if (nextShotAt_ >= 0 && time() >= nextShotAt_) {
        snap();
    }
}

void Player::snap() {
    nextShotAt_ = -1;
    if (!shotsFolder_.empty()) {
        std::array<char, 64> name{};
        std::snprintf(name.data(), name.size(), "/%.0fx%.0f-%03d-", size_.width, size_.height,
                      ++shots_);
        std::filesystem::create_directories(shotsFolder_);
        screenshot().save(shotsFolder_ + name.data() + scene() + ".png");
    }
}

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
    waitUntil([&] { return scene() == sceneClass && !director().isChanging(); }, sceneClass);
}

void Player::tap(Vec2 point, int finger) {
    down(point, finger);
    up(point, finger);
}

void Player::slide(Vec2 from, Vec2 to) {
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
        const std::vector<NodeInfo> all = nodes();
        const auto button = std::ranges::find(all, picture, &NodeInfo::picture);
        if (button == all.end()) {
            throw std::runtime_error("no " + picture + " to choose in " + scene());
        }
        return button->box.centre().x - middle.x;
    };
    for (int swipes = 0; std::abs(offCentre()) > middle.x / 2 && swipes < kMostHints; ++swipes) {
        const Vec2 half{std::clamp(offCentre(), -middle.x, middle.x) / 2, 0};
        down(middle + half);
        slide(middle + half, middle - half);
        wait(0.2);
        up(middle - half);
    }
    snap();
    const std::string chooser = scene();
    tapOn(picture);
    waitUntil([&] { return scene() != chooser; }, "the choice");
}

void Player::startRecipe(Recipe recipe, int flavour) {
    choose(numbered("BT_Level_", static_cast<int>(recipe), ".png"));
    if (recipe == Recipe::Smoothie) {
        choose(numbered("BT_smoothie", flavour, ".png"));
    }
    nextShotAt_ = time() + 2;
}

std::optional<Player::Pointing> Player::hand() const {
    if (!sees(kHand)) {
        return std::nullopt;
    }
    const NodeInfo shown = find(kHand);
    const Vec2 direction{std::sin(radians(shown.rotation)), std::cos(radians(shown.rotation))};
    const double length = kFingerLength * size_.height / kDesignSize.height;
    return Pointing{shown.box.centre() + direction * length, direction, shown.rotation == 180};
}

bool Player::isOnControl(Vec2 point) const {
    return std::ranges::any_of(
        std::array{"BT_", "nutrition_board_icon", "banner_ad"}, [&](auto start) {
            return std::ranges::any_of(
                seen(start), [&](const NodeInfo& node) { return node.box.contains(point); });
        });
}

// Leaves the finger down if something answers it.
bool Player::tryPress(Vec2 point) {
    if (isOnControl(point)) {
        return false;
    }
    const auto before = static_cast<std::ptrdiff_t>(events().size());
    down(point);
    if (std::any_of(events().begin() + before, events().end(),
                    [](auto& event) { return event.name == "button.mp3"; })) {
        return true;
    }
    up(point);
    return false;
}

Vec2 Player::grab() {
    waitUntil([this] { return input() && hand(); }, "the hand");
    const Pointing pointing = *hand();
    const Vec2 across{pointing.direction.y, -pointing.direction.x};
    // A wide screen spreads the points of a scene further than it scales its props.
    for (const double aside : {0, 30, -30, 60, -60}) {
        for (double ahead = 0; ahead <= kGaze; ahead += kStride) {
            finger_ = pointing.fingertip + pointing.direction * (ahead * unit()) +
                      across * (aside * size_.width / kDesignSize.width);
            if (tryPress(finger_)) {
                return finger_;
            }
        }
    }
    throw std::runtime_error("the hand points at nothing in " + scene());
}

void Player::followHint() {
    waitForInput();
    if (sees("BT_Level_Next.png") || sees("BT_Camera.png")) {
        snap();
        tapOn(sees("BT_Camera.png") ? "BT_Camera.png" : "BT_Level_Next.png");
    } else if (sees(kTappingHand)) {
        snap();
        tapWhereShown();
    } else if (hand()) {
        snap();
        useTool();
    } else {
        return doWithoutHint();
    }
    nextShotAt_ = time() + kActionShotSeconds;
}

void Player::tapWhereShown() {
    const Vec2 hand = centreOf(kTappingHand);
    std::vector<NodeInfo> targets = nodes();
    std::erase_if(targets, [](const NodeInfo& node) { return node.tag != Tag::Active; });
    if (targets.empty()) {
        return tap(hand);
    }
    const auto distance = [hand](const NodeInfo& node) {
        return (node.box.centre() - hand).length();
    };
    tap(std::ranges::min(targets, {}, distance).box.centre());
}

void Player::useTool() {
    grab();
    const std::optional<Pointing> goal = hand();
    handWasShown_ = goal.has_value();
    goal ? carry(*goal) : stir(finger_);
    up(finger_);
}

void Player::carry(const Pointing& goal) {
    const double gaze = kGaze * unit();
    if (!moveWhileAsked(goal.fingertip) ||
        !moveWhileAsked(goal.fingertip + goal.direction * gaze)) {
        return;
    }
    if (goal.straightDown) {
        // A hand that points straight down at nothing that takes the tool means "rub here".
        sweep(goal.fingertip);
    } else {
        searchedIn_.insert(scene());
        search(goal.fingertip);
    }
}

// A tool may work with its far end. The finger circles ever wider, without leaving the screen.
void Player::search(Vec2 around) {
    const Rect screen = Rect::between({}, size_.corner());
    for (double radius = 0; radius < 2 * kGaze; radius += 2) {
        const double turn = 2 * std::numbers::pi * radius / (2 * kStride);
        const Vec2 offset = Vec2{std::sin(turn), std::cos(turn)} * (radius * unit());
        if (!moveWhileAsked(screen.nearestTo(around + offset))) {
            return;
        }
    }
}

// False once the tool has been taken, or the hand has come back to ask for something else.
bool Player::moveWhileAsked(Vec2 to) {
    while (input()) {
        const bool handShown = sees(kHand);
        if (!std::exchange(handWasShown_, handShown) && handShown) {
            return false;
        }
        const double left = (to - finger_).length();
        if (left == 0) {
            return true;
        }
        finger_ = left <= kStride * unit() ? to : mix(finger_, to, kStride * unit() / left);
        move(finger_);
    }
    return false;
}

void Player::sweep(Vec2 around) {
    const Vec2 reach{330 * size_.width / kDesignSize.width,
                     400 * size_.height / kDesignSize.height};
    double side = 1;
    for (const double limit = time() + kLongestHoldSeconds; time() < limit;) {
        for (double y = around.y; y > around.y - reach.y; y -= 50 * unit(), side = -side) {
            if (!moveWhileAsked({around.x + reach.x * side, y})) {
                return;
            }
        }
    }
}

void Player::stir(Vec2 around) {
    const double radius = 50 * unit();
    const Vec2 middle = around - Vec2{0, radius};
    const double limit = time() + kLongestHoldSeconds;
    for (double turn = 0; time() < limit; turn += 0.3) {
        if (!moveWhileAsked(middle + Vec2{std::sin(turn), std::cos(turn)} * radius)) {
            return;
        }
    }
}

void Player::doWithoutHint() {
    const size_t heard = named("effect").size();
    const auto answered = [&] { return named("effect").size() > heard; };
    nibble();
    // If there is nothing to eat, it tries one thing after another until one makes a sound.
    for (std::vector<NodeInfo> things = nodes(); !things.empty(); things.pop_back()) {
        if (answered() || !input() || hand() || sees(kTappingHand)) {
            return;
        }
        const Vec2 point = things.back().box.centre();
        if (Rect::between({}, size_.corner()).contains(point) && !isOnControl(point)) {
            tap(point);
        }
    }
}

// With no hand to follow, there is something to eat or drink in the middle of the table.
void Player::nibble() {
    const double turn = 2.4 * ++nibbles_;
    const double height = 385 * (nibbles_ % 2 == 0 ? unit() : size_.height / kDesignSize.height);
    const Vec2 point =
        Vec2{size_.width * 0.48, height} + Vec2{std::sin(turn), std::cos(turn)} * (90 * unit());
    down(point);
    wait(0.4);
    up(point);
}

void Player::followHintsUntil(const Condition& done) {
    std::map<std::string, int> hints;
    while (++hints[scene()] <= kMostHints) {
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
    waitForScene(sceneClass);
}

}  // namespace mirabun
