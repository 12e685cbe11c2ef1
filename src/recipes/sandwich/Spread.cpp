/*
 * Turns the rubbing of a knife into a slice that is uncovered bit by bit. The constructor lays a
 * sensor marker at each listed point of the slice, and the first pick covers the slice with a
 * snapshot and shows the spread one beneath. Each move then erases the snapshot at the brush,
 * shifts the brush to the finger and counts the sensors it newly meets. When the count equals the
 * number of sensors, drop removes what is left of the snapshot and leads on to the next step.
 */
#include "recipes/sandwich/Spread.h"

#include "engine/Engine.h"

namespace mirabun {
namespace {

// The sensors are measured from the centre of the slice, and the blade from that of the knife. Both
// scale as the props do, so that they stay on their pictures on a screen of any shape.
constexpr Vec2 kSensors[] = {
    {-133.84, 97.04},   {-97.90, 99.03},   {-60.96, 99.03},   {-26.02, 106.02},  {8.93, 111.01},
    {45.87, 112.01},    {83.80, 109.02},   {117.75, 103.03},  {142.71, 90.05},   {-159.80, 67.09},
    {-116.87, 66.09},   {-74.94, 62.09},   {-37.00, 70.08},   {0.94, 76.07},     {35.88, 81.06},
    {67.83, 76.07},     {103.77, 71.08},   {137.71, 59.10},   {-174.77, 34.14},  {-131.84, 32.14},
    {-91.91, 32.14},    {-47.98, 35.14},   {-10.04, 41.13},   {31.89, 44.12},    {69.83, 39.13},
    {105.77, 33.14},    {145.70, 27.15},   {-172.77, -1.80},  {-137.83, 3.19},   {-96.90, 1.19},
    {-54.97, 3.19},     {-18.03, 5.19},    {18.91, 10.18},    {57.85, 8.18},     {93.79, 1.19},
    {93.79, 1.19},      {136.72, -1.80},   {136.72, -0.80},   {123.74, -1.80},   {123.74, -1.80},
    {159.68, 0.20},     {152.69, 58.10},   {-72.94, -54.71},  {-118.86, -44.73}, {-130.84, -44.73},
    {-146.82, -42.73},  {-180.76, -28.76}, {-148.81, -23.77}, {-106.88, -23.77}, {9.92, -81.67},
    {-53.97, -28.76},   {-17.03, -22.77},  {28.89, -25.76},   {61.84, -28.76},   {61.84, -26.76},
    {99.78, -30.75},    {138.71, -35.75},  {163.67, -53.72},  {-171.78, -59.71}, {-131.84, -79.67},
    {-34.00, -97.64},   {-68.95, -80.67},  {-81.92, -29.76},  {-93.90, -112.62}, {-94.90, -88.66},
    {-98.90, -64.70},   {-30.01, -69.69},  {6.93, -59.71},    {49.86, -63.70},   {45.87, -61.70},
    {85.80, -66.69},    {74.82, -112.62},  {126.73, -70.69},  {-164.79, -96.65}, {-136.83, -114.62},
    {-136.83, -114.62}, {8.93, -95.65},    {55.85, -128.59},  {39.88, -94.65},   {83.80, -97.64},
    {127.73, -105.63},  {162.67, -88.66},  {-77.93, -111.62}, {-16.03, -114.62}, {-16.03, -114.62},
    {58.84, -117.61},
};
constexpr Vec2 kBlade{-100, 120};

// Far from every sensor, because the first move erases at this point before it brings the brush to
// the finger.
constexpr Vec2 kBrushParked{100000, 100000};
// Marks a sensor that has been counted, so that rubbing the same place again adds nothing.
constexpr int kCoveredTag = 10;
constexpr double kRubSeconds = 2.06;
constexpr double kThinningSeconds = 0.3;
constexpr int kThinning = 20;

}  // namespace

Spread::Spread(RecipeScene& scene, Tool knife, const Params& params)
    : Drag(scene, std::move(knife)),
      params_(params),
      spreadBrush(scene.addMarker("sw2_knife_Brush.png", kBrushParked)) {
    // The slice's position is read now, so it must already lie in its final place. A point listed
    // twice, such as {93.79, 1.19}, makes two sensors that are met together and counted
    // separately, so the total can still be reached.
    for (const Vec2 offset : kSensors) {
        const Vec2 point = params.breadSlice->position() + offset * scene.scaleMin;
        coverageSensors.push_back(scene.addMarker("detectSpr_img.png", point));
    }
}

void Spread::pick() {
    Drag::pick();
    // Only the first pick takes the snapshot. A new one at each pick would cover with plain bread
    // what has already been spread.
    if (!spreadTexture) {
        GeneratingRenderTexture();
    }
}

void Spread::GeneratingRenderTexture() {
    // The spread slice is not among the nodes in the picture, and is shown only once the snapshot
    // lies over it.
    spreadTexture = scene.add<Snapshot>(params_.snapshotZ, scene,
                                        std::vector{params_.choppingBoard, params_.breadSlice});
    params_.spreadBread->setVisible(true);
}

// The middle of the blade goes where the finger rubs, so that a finger over the slice spreads the
// slice.
void Spread::touchMoved(Vec2 point) {
    // For a finger at (400, 300) and a scale of 1, the knife's centre goes to (500, 180), which
    // puts the blade's point back at (400, 300).
    tool.sprite->setPosition(point - kBlade * scene.scaleMin);
    // The filling is left behind the blade, where the move before this one had brought it.
    spreadTexture->erase(*spreadBrush);
    // The sensors are thus tested at the new place while the erasing trails one move behind. The
    // last patch is not lost, since drop hides the whole snapshot.
    spreadBrush->setPosition(point);
    // The turn is asked for only when the brush is on the slice, so moves beside it don't use one
    // up. A move that starts the rubbing counts no sensors; the next one goes on with that.
    if (isBrushOnSlice() && scene.background->takeTurn(kRubSeconds)) {
        return startRubbing();
    }
    coverSensors();
    if (stepProgress == coverageSensors.size()) {
        scene.useTool(*tool.sprite);
        drop();
    }
}

// Sensors already covered count here too, so rubbing over a finished part still makes its sound.
bool Spread::isBrushOnSlice() const {
    return std::ranges::any_of(coverageSensors,
                               [this](const Node* sensor) { return sensor->meets(*spreadBrush); });
}

void Spread::startRubbing() {
    scene.hideHand();
    params_.knifeCream->setVisible(true);
    DelaySound(Sound::Rub);
}

void Spread::coverSensors() {
    Node& dollop = *params_.creamDollop;
    for (Node* sensor : coverageSensors) {
        if (sensor->tag() != kCoveredTag && sensor->meets(*spreadBrush)) {
            sensor->setTag(kCoveredTag);
            // Limits only the thinning: a sensor is counted whether or not the dollop gets a turn,
            // so a fast rub leaves more of the dollop for drop to clear.
            if (dollop.takeTurn(kThinningSeconds)) {
                dollop.setOpacity(dollop.opacity() - kThinning);
            }
            // The step's count advances inside this argument, so the increment must be kept if the
            // log line goes.
            logDebug("count is %zu", ++stepProgress);
        }
    }
}

void Spread::drop() {
    // The thinning may not have reached zero, and the snapshot may still cover gaps between the
    // sensors; both are cleared at once to leave the finished slice.
    params_.creamDollop->setOpacity(0);
    spreadTexture->setVisible(false);
    DelaySound(Sound::StopAll);
    tool.sprite->run(sequence(moveTo(kReturnSeconds, tool.rest), scene.praise(params_.creamDollop),
                              moveTo(kReturnSeconds, params_.park), delay(0.5), scene.nextStep()));
}

}  // namespace mirabun
