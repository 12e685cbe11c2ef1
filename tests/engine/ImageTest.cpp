#include "support/Pictures.h"
#include "support/Playthrough.h"

namespace mirabun {
namespace {

constexpr Pixel kColour{30, 160, 220, 255};
// JPEG keeps a flat colour to within a few steps.
constexpr int kJpegError = 4;

TEST(Image, EveryCodingOfPngAndJpegDecodesWithinTheLimitAndNoneBeyond) {
    constexpr int kWidth = 48;
    constexpr int kHeight = 32;
    constexpr int64_t kPixels = kWidth * kHeight;
    for (const Encoding encoding :
         {Encoding::Png, Encoding::Jpeg, Encoding::ProgressiveJpeg, Encoding::ArithmeticJpeg,
          Encoding::JpegWithExif, Encoding::JpegWithFill}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        const std::string bytes = encodePicture(kColour, kWidth, kHeight, encoding);
        const std::optional<Image> image = Image::decode(bytes, kPixels);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, kWidth);
        EXPECT_EQ(image->height, kHeight);
        EXPECT_LE(difference(image->at(kWidth / 2, kHeight / 2), kColour), kJpegError);
        EXPECT_FALSE(Image::decode(bytes, kPixels - 1));
    }
}

TEST(Image, WhatIsNoPngOrJpegOrHidesItsSizeIsNoPicture) {
    const std::string png = encodePicture(kColour, 8, 8);
    const std::string jpeg = encodePicture(kColour, 8, 8, Encoding::Jpeg);
    const size_t frame = jpeg.find("\xff\xc0");
    std::string overlong = png;
    overlong.replace(overlong.find("IDAT") - 4, 4, "\x7f\xff\xff\xff");
    const std::pair<const char*, std::string> bytes[] = {
        {"a chunk before the header", encodePicture(kColour, 8, 8, Encoding::PngWithChunkFirst)},
        {"a PNG cut within its header", png.substr(0, 20)},
        {"a PNG chunk that runs past the end", overlong},
        {"a JPEG cut within its frame", jpeg.substr(0, frame + 6)},
        {"a JPEG whose scan comes first", jpeg.substr(0, 2) + "\xff\xda" + jpeg.substr(2)},
        {"no marker after a segment", jpeg.substr(0, frame) + "x" + jpeg.substr(frame)},
        {"a GIF", damagedGif()},
        {"an SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"},
    };
    ASSERT_TRUE(Image::decode(png));
    ASSERT_TRUE(Image::decode(jpeg));
    for (const auto& [what, body] : bytes) {
        EXPECT_FALSE(Image::decode(body)) << what;
    }
}

}  // namespace
}  // namespace mirabun
