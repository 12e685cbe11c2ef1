#pragma once

#include <string>

#include "engine/Image.h"

namespace mirabun {

// The ways in which a web service may encode a picture.
enum class Encoding {
    Png,
    // A chunk of its own before the header, which a PNG must not have.
    PngWithChunkFirst,
    Jpeg,
    ProgressiveJpeg,
    ArithmeticJpeg,
    JpegWithExif,
    // A fill byte before the frame's marker.
    JpegWithFill,
};

// A damaged GIF, on which a decoder of that format reads out of bounds.
std::string damagedGif();

// A picture of one colour.
std::string encodePicture(Pixel colour, int width, int height, Encoding encoding = Encoding::Png);

}  // namespace mirabun
