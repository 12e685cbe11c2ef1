/*
 * Checks which bytes Image::decode takes as a picture, which colours it gives, and what decoding
 * may cost in memory. Helpers build PNG and JPEG files in memory, whole or damaged in one chosen
 * way, and an empty result means refusal. Tests of refusal also decode a sound picture or one just
 * within the limit, so that a decoder which refuses everything fails them too.
 */
#include <sys/resource.h>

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
        // The limit counts pixels and includes its own value: 48 x 32 is 1536, which passes at
        // 1536 and is refused at 1535.
        EXPECT_FALSE(Image::decode(bytes, kPixels - 1));
    }
}

TEST(Image, WhatIsNoPngOrJpegOrHidesItsSizeIsNoPicture) {
    const std::string png = encodePicture(kColour, 8, 8);
    const std::string jpeg = encodePicture(kColour, 8, 8, Encoding::Jpeg);
    // The marker FF C0 opens the frame of a baseline JPEG, where the size is kept. It is followed
    // by two bytes of length and one of precision, so a cut at frame + 6 leaves one of the two
    // bytes of the height.
    const size_t frame = jpeg.find("\xff\xc0");
    std::string overlong = png;
    // A PNG chunk's length is the four bytes before its type. The cut at 20 below falls between
    // width and height: 8 bytes of signature, 4 of length, 4 of type and 4 of width.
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

// What the decoders only warn of, as they fill in or pass over what is damaged, refuses the
// picture as much as what they give up on. What follows a picture's end is never read.
TEST(Image, ADamagedPictureIsNoPicture) {
    for (const auto& [coding, encoding] :
         {std::pair("PNG", Encoding::Png), std::pair("baseline", Encoding::Jpeg),
          std::pair("progressive", Encoding::ProgressiveJpeg)}) {
        SCOPED_TRACE(coding);
        const std::string picture = encodeDetailed(kColour, 64, 64, encoding);
        // Bytes after the end are allowed, and this shows that the picture is sound before the
        // damage.
        ASSERT_TRUE(Image::decode(picture + "junk"));
        for (const auto& [what, bytes] : damagedCopies(picture)) {
            EXPECT_FALSE(Image::decode(bytes)) << what;
        }
    }
}

TEST(Image, APictureSavedAndReadBackIsWhatItWas) {
    // Premultiplied: opaque, half clear and clear, a row of each.
    const std::vector<Pixel> rows{{200, 100, 0, 255},
                                  {0, 0, 250, 255},
                                  {10, 20, 30, 255},
                                  {64, 32, 0, 128},
                                  {0, 128, 0, 128},
                                  {1, 1, 1, 2},
                                  {},
                                  {},
                                  {}};
    const TemporaryFolder folder;
    // PNG holds colours not multiplied by alpha, so the way there and back has to round to the
    // same values: 64 at alpha 128 is stored as about 128, and 128 x 128 / 255 gives 64 again. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    ASSERT_TRUE((Image{3, 3, rows}.save(folder.path() / "rows.png")));
    EXPECT_EQ(Image::load(folder.path() / "rows.png").value().pixels, rows);

    // Two halves of whole blocks, which JPEG keeps flat.
    constexpr int kSide = 16;
    constexpr Pixel kBelow{200, 40, 40, 255};
    std::vector<Pixel> halves(2 * kSide * kSide, kColour);
    // The first 16 rows are the lower half, so a picture written or read upside down fails below.
    std::fill_n(halves.begin(), kSide * kSide, kBelow);
    ASSERT_TRUE((Image{kSide, 2 * kSide, halves}.save(folder.path() / "halves.jpg")));
    const Image read = Image::load(folder.path() / "halves.jpg").value();
    EXPECT_LE(difference(read.at(kSide / 2, kSide / 2), kBelow), kJpegError);
    EXPECT_LE(difference(read.at(kSide / 2, 3 * kSide / 2), kColour), kJpegError);
}

TEST(Image, TransparentColoursAndInksShowAsDrawn) {
    constexpr Pixel kClear{0, 0, 0, 0};
    constexpr Pixel kBlack{0, 0, 0, 255};
    const auto grey = [](uint8_t tone) { return Pixel{tone, tone, tone, 255}; };
    // Builds one row of four pixels. The zero byte in front is the row's filter type, none, and
    // tRNS names the one colour that counts as clear. Strings with zero bytes inside need their
    // length given, or they would end at the first.
    const auto keyed = [](int bitDepth, int colourType, std::string rows, std::string key) {
        return encodePng({.width = 4,
                          .bitDepth = bitDepth,
                          .colourType = colourType,
                          .rows = std::string(1, '\0') + rows,
                          .chunks = pngChunk("tRNS", key)});
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Pixel> row;
        int error = 0;
    };
    // Two bits a pixel, 1B is the tones 0, 1, 2 and 3, which widen to 0, 85, 170 and 255; the key
    // 2 clears the third. With 16 bits, 8080 and 8081 both come down to 128, so the key must be
    // compared before the low byte is dropped. Inks with the Adobe marker are stored inverted, 255
    // being no ink: 200 with black at 128 gives 200 x 128 / 255, or 100. Without the marker 225 is
    // 255 - 225, or 30.
    const Case cases[] = {
        {"2-bit grey, the third tone clear",
         keyed(2, 0, "\x1b", std::string("\0\2", 2)),
         {kBlack, grey(85), kClear, grey(255)}},
        {"8-bit grey",
         keyed(8, 0, std::string("\0\x80\x81\xff", 4), std::string("\0\x80", 2)),
         {kBlack, kClear, grey(129), grey(255)}},
        {"16-bit grey, told apart by its low byte",
         keyed(16, 0, std::string("\0\0\x80\x80\x80\x81\xff\xff", 8), "\x80\x80"),
         {kBlack, kClear, grey(128), grey(255)}},
        {"8-bit colour",
         keyed(8, 2, std::string("\x1e\xa0\xdc\0\0\0\x1e\xa0\xdd\xff\xff\xff", 12),
               std::string("\0\x1e\0\xa0\0\xdc", 6)),
         {kClear, kBlack, {30, 160, 221, 255}, grey(255)}},
        {"inks without black", cmykJpeg({30, 160, 220, 255}, true, 4, 1), std::vector(4, kColour),
         kJpegError},
        {"inks with black", cmykJpeg({200, 100, 50, 128}, true, 4, 1),
         std::vector(4, Pixel{100, 50, 25, 255}), kJpegError},
        {"inks with no Adobe marker", cmykJpeg({225, 95, 35, 0}, false, 4, 1),
         std::vector(4, kColour), kJpegError},
    };
    for (const auto& [what, bytes, row, error] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Image> image = Image::decode(bytes);
        ASSERT_TRUE(image);
        for (int x = 0; x < image->width; ++x) {
            EXPECT_LE(difference(image->at(x, 0), row[x]), error) << x;
            // Alpha has to match exactly, even where the colours may be off by a few steps.
            EXPECT_EQ(image->at(x, 0).alpha, row[x].alpha) << x;
        }
    }
}

// The most memory that the process has held so far.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes. It never falls, so a difference of two readings shows
    // growth beyond the earlier peak only.
    return usage.ru_maxrss >> 10;
}

TEST(Image, WhatNoRealPictureCostsIsRefusedAndWhatOneDoesCostsLittle) {
    constexpr int kSide = 64;
    // One filter byte, then four bytes for each pixel: 257 a row and 16448 for the picture. The
    // 256 KB added to runsOn are about 16 times that.
    constexpr size_t kRowBytes = 1 + kSide * 4;
    // Transparent black, stored byte for byte.
    RawPng png{.width = kSide,
               .height = kSide,
               .colourType = 6,
               .rows = std::string(kRowBytes * kSide, '\0'),
               .stored = true};
    RawPng runsOn = png;
    runsOn.rows += std::string(256 << 10, '\0');
    RawPng manySides = png;
    for (int i = 0; i <= 1000; ++i) {
        manySides.chunks += pngChunk("tEXt", "Comment\0-");
    }
    const std::string progressive = encodePicture(kColour, kSide, kSide, Encoding::ProgressiveJpeg);
    const std::pair<const char*, std::string> refused[] = {
        {"image data far beyond what its size needs", encodePng(runsOn)},
        {"more side chunks than any picture has", encodePng(manySides)},
        {"a JPEG that repeats its last scan", withLastScanRepeated(progressive, 1000)},
        {"a JPEG of more scans than any encoder writes", jpegOfScans(kColour, kSide, kSide, 101)},
    };
    for (const auto& [what, bytes] : refused) {
        EXPECT_FALSE(Image::decode(bytes)) << what;
    }
    EXPECT_TRUE(Image::decode(encodePng(png)));
    // The bound on scans lies between this count and the 101 refused above.
    EXPECT_TRUE(Image::decode(jpegOfScans(kColour, kSide, kSide, 100)));

    const std::string text = compressedTextChunk(7 << 20);
    for (int i = 0; i < 100; ++i) {
        png.chunks += text;
    }
    // Read after the earlier decodes, so that their memory is not counted. Each text inflates to 7
    // MB; keeping all hundred would take 700, far over the 64 allowed.
    const long peakBefore = peakMegabytes();
    EXPECT_TRUE(Image::decode(encodePng(png))) << "side chunks that inflate to 700 MB";
    EXPECT_LT(peakMegabytes() - peakBefore, 64);
}

}  // namespace
}  // namespace mirabun
