#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Texture.h"

namespace mirabun {

enum class Blend {
    Replace,
    Over,
    // Multiplies colour and alpha alike by one minus the brush's alpha.
    Erase,
    // Paints only where the canvas is drawn, and keeps its alpha.
    Atop,
};

// Where drawing goes: a framebuffer (0 is the window), its pixels in use and their size in units.
struct Canvas {
    unsigned framebuffer = 0;
    Rect viewport;
    Size size;
};

// Draws textured quads with premultiplied alpha, batching those that share a texture and a blend.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Without a colour to clear to, drawing goes on top of what the canvas holds.
    void begin(const Canvas& canvas, std::optional<Color> clear);
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    // Draws a part of a texture; the transform takes the texture's pixels to the canvas.
    void draw(const Texture& texture, const Rect& part, const Transform& transform, Color tint,
              Blend blend = Blend::Over);
    // Lays a colour over the whole canvas.
    void cover(Color color);
    void end();

    // The pixels of the canvas last drawn to.
    Image read() const;

private:
    struct Vertex {
        std::array<float, 2> position;
        std::array<float, 2> texel;
        std::array<float, 4> tint;
    };
    struct Batch {
        unsigned texture;
        Blend blend;
        std::optional<Rect> clip;
        int vertices = 0;
    };

    Batch& batchFor(const Texture& texture, Blend blend);
    void submit(const Batch& batch, int firstVertex) const;

    unsigned program_;
    Texture white_;
    Canvas canvas_;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

Renderer& renderer();

}  // namespace mirabun
