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

// Whole pixels of a framebuffer, from the bottom left.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    // All the pixels that a box touches, and those that lie wholly within it.
    static PixelBox around(const Rect& box);
    static PixelBox within(const Rect& box);

    bool operator==(const PixelBox&) const = default;
    bool isEmpty() const { return right <= left || top <= bottom; }
    long area() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox overlap(const PixelBox& other) const;
    PixelBox join(const PixelBox& other) const;
    bool contains(const PixelBox& other) const { return overlap(other) == other; }
    // Less the part that lies in the other box, where what is left is a box.
    PixelBox without(const PixelBox& other) const;
};

// One quad as it is sent to the graphics chip.
struct Quad {
    struct Vertex {
        std::array<float, 2> position;
        std::array<float, 2> texel;
        std::array<float, 4> tint;
        bool operator==(const Vertex&) const = default;
    };
    // What decides its pixels: quads that look alike draw alike.
    struct Look {
        uint64_t picture = 0;
        unsigned version = 0;
        Blend blend = Blend::Over;
        std::optional<PixelBox> scissor;
        std::array<Vertex, 6> vertices;
        bool operator==(const Look&) const = default;
        size_t hash() const;
    };

    Look look;
    unsigned texture = 0;
    // The pixels that it may change, and those that it surely replaces.
    PixelBox reach;
    std::optional<PixelBox> cover;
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
    // Whatever the clip, nothing is drawn outside the canvas.
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    // Draws a part of a texture; the transform takes the texture's pixels to the canvas.
    void draw(const Texture& texture, const Rect& part, const Transform& transform, Color tint,
              Blend blend = Blend::Over);
    // Lays a colour over the whole canvas.
    void cover(Color color);
    // What has been drawn since the beginning.
    const std::vector<Quad>& quads() const { return quads_; }
    void end();
    // Draws only within the regions, each anew on the colour, and leaves the rest of the canvas as
    // it was. What a quad that replaces its pixels hides is neither cleared nor drawn.
    void end(const std::vector<PixelBox>& regions, Color ground);

    // The pixels of the canvas last drawn to.
    Image read() const;

private:
    struct Batch {
        unsigned texture;
        Blend blend;
        std::optional<PixelBox> scissor;
        int vertices = 0;
    };

    std::optional<PixelBox> scissorFor(const std::optional<Rect>& clip) const;
    PixelBox canvasPixels() const;
    void add(const Quad& quad, const std::optional<PixelBox>& scissor);
    void drawRegion(const PixelBox& region, Color ground);
    void submit();
    void submit(const Batch& batch, int firstVertex) const;

    unsigned program_;
    Texture white_;
    Canvas canvas_;
    std::optional<Rect> clip_;
    std::vector<Quad> quads_;
    std::vector<Quad::Vertex> vertices_;
    std::vector<Batch> batches_;
};

Renderer& renderer();

}  // namespace mirabun
