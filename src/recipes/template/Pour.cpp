/*
 * Runs one drop of a pouring tool as separate action sequences that start together: one on the
 * tool, one on its stream and one on each layer that fills or empties. Nothing links them but the
 * times in the parameters, so a change to the tilt, the hold or the flow has to be weighed against
 * the others. The tool's own sequence ends by starting the scene's next step, so it decides when
 * the pour is over.
 */
#include "recipes/template/Pour.h"

namespace mirabun {
namespace {

constexpr double kShakeHeight = 15;
constexpr int kShakes = 2;

// A pile starts so small when the first pieces land, and shows within so long.
constexpr double kPileStartScale = 0.3;
constexpr double kPileShowSeconds = 0.25;

// Lets a picture be scaled about the middle of what it draws, and leaves it where it is.
void anchorAtDrawnMiddle(Sprite& sprite) {
    const Vec2 pixels = sprite.texture()->size().corner();
    const Vec2 middle = sprite.texture()->content().centre();
    const Vec2 anchor{middle.x / pixels.x, middle.y / pixels.y};
    // The anchor is a fraction of the picture, so moving it alone would shift the picture on
    // screen. For a picture 200 high at scale 0.5, taking the anchor from 0.5 to 0.6 has to raise
    // the position by 0.1 * 200 * 0.5 = 10.
    const Vec2 shift = (anchor - sprite.anchor()) * sprite.size().corner() * sprite.scale();
    sprite.setAnchor(anchor);
    sprite.setPosition(sprite.position() + shift);
}

}  // namespace

Particles* addStream(Node* tool, const std::string& file, Vec2 at, double rotation) {
    Particles* stream = addParticles(tool, file, at);
    stream->setRotation(rotation);
    stream->setVisible(false);
    return stream;
}

void Pour::drop() {
    const Params& p = params_;
    callIfSet(p.onDrop);
    tool.sprite->run(sequence(tilt(), delay(p.holdSeconds), comeBack(), scene.praise(vessel()),
                              delay(p.pauseSeconds), moveTo(kReturnSeconds, p.park),
                              delay(p.endDelay), scene.nextStep()));
    p.stream->run(sequence(delay(p.flow.from), show(), sound(p.sound), delay(p.flow.seconds),
                           hide(), sound(Sound::StopAll)));
    // A null layer fails the cast and falls to the fade, which ignores it.
    if (auto* pile = dynamic_cast<Sprite*>(p.fills); p.piles && pile) {
        grow(pile, arrivalSeconds());
    } else {
        fade(p.fills, kOpaque, arrivalSeconds());
    }
    empty(p.empties);
}

double Pour::arrivalSeconds() const {
    const auto* falling = dynamic_cast<const Particles*>(params_.stream);
    // A span given for the fade is taken as it stands, so no falling time is added to it.
    return params_.fade || !falling ? 0 : falling->lifeSeconds();
}

Action Pour::tilt() {
    const Params& p = params_;
    const Vec2 at = scene.keptBy(vessel()->position(), p.at);
    const Action tilted = sequence(
        spawn(moveTo(p.moveSeconds, at), rotateTo(p.angle == 0 ? 0 : p.turnSeconds, p.angle)),
        call([this] { showPicture(params_.pouringPicture); }), call(p.onTilted));
    if (p.shakeSeconds == 0) {
        return tilted;
    }
    return sequence(tilted, delay(0.1), jumpTo(p.shakeSeconds, at, kShakeHeight, kShakes));
}

Action Pour::comeBack() {
    const Params& p = params_;
    return sequence(
        call(p.onLift),
        spawn(moveTo(p.backSeconds, p.back.value_or(tool.rest)), rotateTo(p.turnBackSeconds, 0)),
        call([this] { showPicture(tool.restPicture); }));
}

void Pour::grow(Sprite* pile, double arrival) const {
    anchorAtDrawnMiddle(*pile);
    const Vec2 full = pile->scale();
    pile->setScale(full * kPileStartScale);
    const Span& flow = params_.flow;
    // With a flow of {0.6, 2.5} and 0.5 s of falling, the pile waits 1.1 s and grows for 2 s, so
    // both end at 3.1 s.
    pile->run(sequence(delay(flow.from + arrival),
                       spawn(fadeTo(kPileShowSeconds, kOpaque),
                             scaleTo(std::max(flow.seconds - arrival, kPileShowSeconds), full))));
}

void Pour::fade(Node* layer, int opacity, double arrival) const {
    if (layer) {
        const Span span = params_.fade.value_or(params_.flow);
        // Falling for longer than the span lasts would give a negative time; the fade then takes
        // no time once the delay is over.
        const double seconds = std::max(span.seconds - arrival, 0.0);
        layer->run(sequence(delay(span.from + arrival), fadeTo(seconds, opacity)));
    }
}

// A liquid keeps its colour to the last drop: one that faded would let its vessel show through. It
// sinks as what it holds pours out at the stream's even pace.
void Pour::empty(Node* layer) const {
    if (auto* liquid = dynamic_cast<Liquid*>(layer)) {
        const Span span = params_.fade.value_or(params_.flow);
        liquid->run(sequence(delay(span.from), drainTo(span.seconds, 0)));
    } else {
        fade(layer, 0);
    }
}

}  // namespace mirabun
