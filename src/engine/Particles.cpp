/*
 * Reads an emitter's numbers from a property list, then moves and draws its particles. The
 * constructor schedules update() only when load() succeeds; each update ages the living particles,
 * emits as many as dueBy() asks for and drops those whose life is over. After birth only a
 * particle's age changes: draw() works out place, size, turn and opacity afresh from the age and
 * the values picked by emit(), and so changes nothing.
 */
#include "engine/Particles.h"

#include <pugixml.hpp>

#include "engine/Engine.h"

namespace mirabun {
namespace {

constexpr double kMostParticles = 2000;

// In a property list a value follows its key as the next sibling. A name that is not there gives a
// null node, which pugixml reads as 0 or as empty text, so a number may be left out.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value()) {
            return key.next_sibling();
        }
    }
    return {};
}

// From "#rrggbb".
Color parseColor(const char* text) {
    // The "#" may be left out. "#ff8000" gives 1, 128 / 255 and 0.
    const unsigned long rgb = std::strtoul(text + (*text == '#' ? 1 : 0), nullptr, 16);
    const auto tone = [rgb](int shift) {
        return static_cast<double>((rgb >> shift) & 0xff) / 0xff;
    };
    return {tone(16), tone(8), tone(0)};
}

// Rises from 0 to 1 as `share` goes from 0 to `length`.
double ramp(double share, double length) {
    // A length of 0 gives 1 without dividing by it: a fade left out keeps full opacity, and a
    // duration of 0 makes the whole burst due at once.
    return share < length ? share / length : 1;
}

}  // namespace

Particles::Particles(const std::string& file) : random_(engine().random()) {
    if (load(file)) {
        schedule(0, [this] { update(); });
    } else {
        engine().reportMissing(file);
    }
}

bool Particles::load(const std::string& file) {
    pugi::xml_document document;
    if (!document.load_file(engine().assetPath(file).c_str())) {
        return false;
    }
    const pugi::xml_node keys = document.child("plist").child("dict");
    const auto number = [&](const char* name) { return valueOf(keys, name).text().as_double(); };
    definition_ = {.duration = number("duration"),
                   .count = std::min(number("count"), kMostParticles),
                   .life = {number("life"), number("lifeVariance")},
                   .x = {0, number("spreadX")},
                   .y = {0, number("spreadY")},
                   .angle = {number("angle"), number("angleVariance")},
                   .speed = {number("speed"), number("speedVariance")},
                   .size = {number("startSize"), number("sizeVariance")},
                   .turn = {0, number("turnVariance")},
                   .spin = {0, number("spinVariance")},
                   .gravity = {number("gravityX"), number("gravityY")},
                   .growth = number("endSize") - number("startSize"),
                   .fadeIn = number("fadeIn"),
                   .fadeOut = number("fadeOut")};
    for (const pugi::xml_node color : valueOf(keys, "colors").children()) {
        definition_.colors.push_back(parseColor(color.child_value()));
    }
    // dueBy() divides by the middle life when the duration is negative, so a missing or tiny life
    // fails the load and no update is scheduled.
    if (definition_.life.middle < kFrameSeconds) {
        return false;
    }
    setPicture(valueOf(keys, "texture").child_value());
    return true;
}

double Particles::pick(Spread spread) {
    // A middle of 60 with a variance of 10 gives 50 to 70.
    return spread.middle + spread.variance * std::uniform_real_distribution(-1.0, 1.0)(random_);
}

// How many particles are to have been emitted by a time.
double Particles::dueBy(double seconds) const {
    const Definition& d = definition_;
    // A negative duration means an endless stream of `count` particles per average life: 100 with
    // a life of 2 make 50 a second. Otherwise the number rises evenly to `count` and stays there.
    return d.count * (d.duration < 0 ? seconds / d.life.middle : ramp(seconds, d.duration));
}

void Particles::emit() {
    const Definition& d = definition_;
    const double direction = radians(pick(d.angle));
    // Born at some moment of the past frame, so that a stream has no steps in it.
    particles_.push_back(
        {.age = pick({kFrameSeconds / 2, kFrameSeconds / 2}),
         .life = pick(d.life),
         .size = pick(d.size),
         .turn = pick(d.turn),
         .spin = pick(d.spin),
         .start = {pick(d.x), pick(d.y)},
         .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(d.speed),
         .color = d.colors.empty() ? Color{} : d.colors[random_() % d.colors.size()]});
}

void Particles::update() {
    elapsed_ += kFrameSeconds;
    // Ageing comes before emitting, so that new particles keep the age picked for them.
    for (Particle& particle : particles_) {
        particle.age += kFrameSeconds;
    }
    // The count is of all particles ever emitted, so fractions carry over: with 2.5 due three are
    // out, and with 5 due two more follow.
    for (; static_cast<double>(emitted_) < dueBy(elapsed_); ++emitted_) {
        emit();
    }
    // Comes after emitting, as a picked life may be over at birth, or even be negative. draw()
    // divides by the life and relies on the age being below it.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
    if (definition_.duration >= 0 && elapsed_ >= definition_.duration && particles_.empty()) {
        removeFromParent();
    }
}

void Particles::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!texture_) {
        return;
    }
    const Definition& d = definition_;
    const Size pixels = texture_->size();
    for (const Particle& particle : particles_) {
        const double age = particle.age;
        const double share = age / particle.life;
        // Speed and gravity over the whole age: 100 upwards against a gravity of -50 gives (100 -
        // 50) * 2 = 100 after 2 seconds.
        const Vec2 position = particle.start + (particle.velocity + d.gravity * (age / 2)) * age;
        // The size is a width, and the height keeps its proportion. Shrinking stops at 0, since a
        // negative zoom would mirror the picture.
        const double zoom = std::max(0.0, particle.size + d.growth * share) / pixels.width;
        const double turn = particle.turn + particle.spin * age;
        Color color = particle.color;
        color.alpha = ramp(share, d.fadeIn) * ramp(1 - share, d.fadeOut);
        renderer.draw(*texture_, texture_->content(),
                      toWorld * Transform::place(position, turn, {zoom, zoom}, pixels.centre()),
                      color);
    }
}

Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z) {
    Particles* particles = parent->add<Particles>(z, file);
    particles->setPosition(position);
    return particles;
}

}  // namespace mirabun
