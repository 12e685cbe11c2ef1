#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace mirabun {

// A picture that nodes are drawn into. It starts clear, and lies with its corner at its position.
class RenderTarget : public Node {
public:
    // The size is cut to whole pixels.
    explicit RenderTarget(Size size);
    ~RenderTarget() override;

    // Replaces the content by the nodes as they are now, with their children, on the colour.
    void capture(const std::vector<Node*>& nodes, Color ground = kBlack);
    // Cuts the brush's shape out, where the brush stands; it need not be visible.
    void erase(const Sprite& brush) { paint(brush, Blend::Erase); }
    // Paints the brush where it stands, only over what is drawn, which stays as opaque as it was.
    void paintOver(const Sprite& brush) { paint(brush, Blend::Atop); }
    void clear() { capture({}, kClear); }
    Image read() const { return read(PixelBox::around(texture_.content())); }
    // The pixels of a part, as far as it lies within the picture.
    Image read(const PixelBox& part) const;

    void draw(Renderer& renderer, const Transform& toWorld) const override;

    // Where drawing goes, on a scale of the given size over the whole picture.
    Canvas canvas(Size units) const { return {framebuffer_, texture_.content(), units}; }
    const Texture& texture() const { return texture_; }

private:
    void paint(const Sprite& brush, Blend blend);
    Canvas canvas() const { return canvas(texture_.size()); }

    Texture texture_;
    unsigned framebuffer_ = 0;
};

}  // namespace mirabun
