#pragma once

#include "engine/RenderTarget.h"

namespace mirabun {

// The picture on the screen, kept from one frame to the next, so that a frame is drawn again only
// where it differs from the last: where a quad lies that is no longer drawn alike, before or after
// what else changed in the order, and where one lies that was not drawn before.
class KeptFrame {
public:
    explicit KeptFrame(Size pixels) : picture_(pixels) {}

    Size pixelSize() const { return picture_.size(); }
    Canvas canvas(Size units) const { return picture_.canvas(units); }
    const Texture& texture() const { return picture_.texture(); }
    Image read() const { return picture_.read(); }

    // The regions to draw again for a frame of these quads: all of the picture for the first.
    std::vector<PixelBox> changesTo(const std::vector<Quad>& quads);
    // The next frame is drawn whole.
    void forget() { last_.reset(); }
    // The share of the picture that the last frame drew again.
    double redrawnShare() const { return redrawnShare_; }

private:
    RenderTarget picture_;
    std::optional<std::vector<Quad>> last_;
    double redrawnShare_ = 0;
};

}  // namespace mirabun
