#pragma once

#include "engine/RenderTarget.h"

namespace mirabun {

// The picture on the screen, kept from one frame to the next, so that a frame is drawn again only
// where it differs from the last: where a quad lies that is no longer drawn alike, before or after
// what else changed in the order, and where one lies that was not drawn before.
class KeptFrame {
public:
    // In a picture of its own, which is copied to the window.
    explicit KeptFrame(Size pixels);
    // In these pixels of the window itself, which keeps them from one frame to the next.
    explicit KeptFrame(const Rect& inWindow) : viewport_(inWindow) {}

    // Drawn straight into the window, which then shows only what changed.
    bool isInWindow() const { return !picture_; }
    Size pixelSize() const { return Size(viewport_.width, viewport_.height); }
    const Rect& viewport() const { return viewport_; }
    Canvas canvas(Size units) const;
    // The picture of its own; not in the window.
    const Texture& texture() const { return picture_->texture(); }
    Image read() const;

    // The regions to draw again for a frame of these quads: all of the picture for the first.
    std::vector<PixelBox> changesTo(const std::vector<Quad>& quads);
    // The next frame is drawn whole.
    void forget() { last_.reset(); }
    // Nothing is kept yet: the next frame is drawn whole.
    bool isBlank() const { return !last_; }
    // The share of the picture that the last frame drew again.
    double redrawnShare() const { return redrawnShare_; }

private:
    std::optional<RenderTarget> picture_;
    Rect viewport_;
    std::optional<std::vector<Quad>> last_;
    double redrawnShare_ = 0;
};

}  // namespace mirabun
