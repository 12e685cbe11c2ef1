/*
 * Draws nodes and brushes into a texture through a framebuffer, and reads pixels back. Everything
 * goes through renderer(), whose begin() changes the current canvas and whose end() draws all
 * queued quads, so none may be waiting for another canvas.
 */
#include "engine/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/Engine.h"

namespace mirabun {
namespace {

int wholePixels(double length) {
    // Cuts the fraction off, so 99.9 gives 99; anything below 1 gives 1, as a texture needs a
    // pixel each way.
    return std::clamp(static_cast<int>(length), 1, kMaxImageSide);
}

}  // namespace

RenderTarget::RenderTarget(Size size)
    : texture_(wholePixels(size.width), wholePixels(size.height)) {
    setSize(texture_.size());
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    clear();
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::capture(const std::vector<Node*>& nodes, Color ground) {
    texture_.markDrawnInto();
    renderer().begin(canvas(), ground);
    for (Node* node : nodes) {
        drawTree(*node, renderer());
    }
    renderer().end();
}

void RenderTarget::paint(const Sprite& brush, Blend blend) {
    texture_.markDrawnInto();
    // Without a clear colour the earlier content stays for the brush to blend with.
    renderer().begin(canvas(), std::nullopt);
    brush.paint(renderer(), brush.toWorld(), blend);
    renderer().end();
}

Image RenderTarget::read(const PixelBox& part) const {
    const PixelBox shown = part.overlap(PixelBox::around(texture_.content()));
    if (shown.isEmpty()) {
        return {};
    }
    const Size size{static_cast<double>(shown.right - shown.left),
                    static_cast<double>(shown.top - shown.bottom)};
    const Rect viewport{static_cast<double>(shown.left), static_cast<double>(shown.bottom),
                        size.width, size.height};
    // The renderer reads its current viewport, so the viewport is set to just this part.
    renderer().begin({framebuffer_, viewport, size}, std::nullopt);
    return renderer().read();
}

void RenderTarget::draw(Renderer& renderer, const Transform& toWorld) const {
    renderer.draw(texture_, texture_.content(), toWorld, {});
}

}  // namespace mirabun
