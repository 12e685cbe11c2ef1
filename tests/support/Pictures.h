#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A PNG of given rows.
struct RawPng {
    int width = 1;
    int height = 1;
    int bitDepth = 8;
    int colourType = 0;
    // Every row as it is stored, after its filter byte.
    std::string rows;
    // Chunks between the header and the image data.
    std::string chunks;
    // In stored blocks, so that the data takes as many bytes as the rows.
    bool stored = false;
};

std::string encodePng(const RawPng& png);
std::string pngChunk(std::string_view type, std::string_view data);
// A text chunk that inflates to that many bytes.
std::string compressedTextChunk(size_t inflatedBytes);

// A JPEG of one colour in inks: cyan, magenta, yellow and black, as they are stored. With Adobe's
// marker, each is read as inverted.
std::string cmykJpeg(const std::array<uint8_t, 4>& inks, bool adobe, int width, int height);
// The last scan of a progressive JPEG, repeated.
std::string withLastScanRepeated(const std::string& jpeg, int times);

// A progressive JPEG of one colour in that many scans, each of which refines the picture, up to
// 190.
std::string jpegOfScans(Pixel colour, int width, int height, int scans);

// A picture damaged in one way.
struct Damage {
    const char* what;
    std::string bytes;
};

// Copies of a detailed PNG of colour and alpha or JPEG, damaged as a download may be: cut short, or
// with junk in its data or its chunks.
std::vector<Damage> damagedCopies(const std::string& picture);

// A damaged GIF, on which a decoder of that format reads out of bounds.
std::string damagedGif();

// A picture of one colour.
std::string encodePicture(Pixel colour, int width, int height, Encoding encoding = Encoding::Png);
// The same with fine detail over it everywhere, as a photo has, so that damage anywhere in its data
// shows, and its decoder can tell.
std::string encodeDetailed(Pixel colour, int width, int height, Encoding encoding);

}  // namespace mirabun
