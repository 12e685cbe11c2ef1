#pragma once

#include <string_view>

#include "engine/Image.h"

// The decoders behind `Image::decode`. Each fills an image whose size the header has given, with
// straight alpha and the bottom row first, and fails on a file that is damaged, of another size,
// or costlier than any real one.
namespace mirabun::decoding {

bool unpackPng(std::string_view bytes, Image& image);
bool unpackJpeg(std::string_view bytes, Image& image);

}  // namespace mirabun::decoding
