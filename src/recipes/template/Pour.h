#pragma once

#include "engine/Particles.h"
#include "recipes/template/Drag.h"

namespace mirabun {

// Adds a particle stream, hidden, to the tool that it falls from.
Particles* addStream(Node* tool, const std::string& file, Vec2 at, double rotation = 0);

// A stretch of time, counted from the drop.
struct Span {
    double from;
    double seconds;
};

// The player drags a jug, a bottle, a plate or a shaker over a vessel. There it tilts, its stream
// runs and the vessel fills; then it comes back, earns stars, and leaves.
class Pour : public Drag {
public:
    // In the order in which things happen. Times are in seconds.
    struct Params {
        Vec2 at;
        double moveSeconds = 0.5;
        double angle = 0;
        double turnSeconds = 0.5;
        // Optional: shown once the tool is tilted.
        std::string pouringPicture;
        double shakeSeconds = 0;
        double holdSeconds = 0;
        // The tool's rest point if not given.
        std::optional<Vec2> back;
        double backSeconds = 0.5;
        double turnBackSeconds = 0.5;
        double pauseSeconds = 0.5;
        Vec2 park;
        double endDelay = 0;

        Node* stream = nullptr;
        Sound sound = Sound::PourLoop;
        Span flow{0.6, 2.5};
        // Each is optional: what fades in, and what goes: a liquid sinks, anything else fades out.
        // With the flow unless a span is given; what fills, only once the stream has reached it,
        // and by the end of the flow.
        Node* fills = nullptr;
        Node* empties = nullptr;
        std::optional<Span> fade;
        // What is poured lands as pieces: what fills is a pile, which grows about its middle as
        // they land.
        bool piles = false;

        Callback onDrop;
        Callback onTilted;
        // As the tool starts back.
        Callback onLift;
    };

    Pour(RecipeScene& scene, Tool tool, Params params)
        : Drag(scene, std::move(tool)), params_(std::move(params)) {}

private:
    void drop() override;
    Action tilt();
    Action comeBack();
    // How long after the flow starts what is poured reaches the vessel.
    double arrivalSeconds() const;
    void fade(Node* layer, int opacity, double arrival = 0) const;
    void empty(Node* layer) const;
    void grow(Sprite* pile, double arrival) const;

    Params params_;
};

}  // namespace mirabun
