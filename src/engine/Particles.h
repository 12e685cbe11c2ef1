#pragma once

#include <random>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace mirabun {

// A particle effect from a property list (see assets/README.md). The particles live in the
// emitter's space and go on while it is hidden. A burst removes itself when it is over.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    // Draws the particles with another picture than the file names.
    void setPicture(const std::string& picture) { texture_ = textures().get(picture); }
    // How long a particle lives, on average: for a stream, how long it takes to reach its end.
    double lifeSeconds() const { return definition_.life.middle; }

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Spread {
        double middle = 0;
        double variance = 0;
    };
    struct Definition {
        double duration = 0;
        double count = 0;
        Spread life, x, y, angle, speed, size, turn, spin;
        Vec2 gravity;
        double growth = 0;
        double fadeIn = 0;
        double fadeOut = 0;
        std::vector<Color> colors;
    };
    struct Particle {
        double age, life, size, turn, spin;
        Vec2 start, velocity;
        Color color;
    };

    bool load(const std::string& file);
    double pick(Spread spread);
    double dueBy(double seconds) const;
    void emit();
    void update();

    Definition definition_;
    TexturePtr texture_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    long emitted_ = 0;
};

Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z = 0);

}  // namespace mirabun
