#include "engine/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <utility>

#include "engine/Decoding.h"
#include "engine/Files.h"
#include "engine/Host.h"

namespace mirabun {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kFull = 255;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Counted from the bottom, as in an image.
Pixel* rowOf(const SDL_Surface& surface, int y) {
    const auto offset = static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
    return reinterpret_cast<Pixel*>(static_cast<uint8_t*>(surface.pixels) + offset);
}

// Multiplies the colour, but not the alpha, by `times / over`, rounded.
Pixel scaleColour(Pixel pixel, int times, int over) {
    const auto scaled = [=](int tone) {
        return static_cast<uint8_t>(std::min(kFull, (tone * times + over / 2) / over));
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

// Nearly all pixels are opaque or clear.
Pixel premultiplied(Pixel pixel) {
    if (pixel.alpha == kFull) {
        return pixel;
    }
    return pixel.alpha == 0 ? Pixel{} : scaleColour(pixel, pixel.alpha, kFull);
}

Pixel straight(Pixel pixel) {
    return pixel.alpha == kFull || pixel.alpha == 0 ? pixel
                                                    : scaleColour(pixel, kFull, pixel.alpha);
}

uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | byte;
    }
    return value;
}

// What a picture's header says, read before any pixel is unpacked: a small file can declare
// gigabytes.
struct Header {
    ImageFormat format;
    uint32_t width;
    uint32_t height;
};

// A PNG's lengths, chunk types and sizes are four bytes each.
constexpr size_t kPngWord = 4;

// What the header of a PNG says of its pixels.
struct PngLayout {
    uint32_t width;
    uint32_t height;
    uint8_t bitDepth;
    uint8_t colourType;
    bool interlaced;
};

// The most compressed image data that a picture of that layout can need: each row with its filter
// byte; with interlacing, every pass's own rows, fewer than twice the picture's, each with a
// filter byte and a partial byte; then stored in blocks or coded in fixed codes of at most nine
// bits a byte; and room for what an encoder adds. An unknown kind of pixel needs nothing.
uint64_t mostImageData(const PngLayout& layout) {
    constexpr std::array<uint8_t, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    constexpr uint64_t kPasses = 7;
    constexpr uint64_t kCodingOverhead = 8;
    constexpr uint64_t kSlack = 64 << 10;
    if (layout.colourType >= kChannels.size()) {
        return 0;
    }
    // A larger side is refused in any case.
    const uint64_t width = std::min<uint64_t>(layout.width, kMaxImageSide);
    const uint64_t height = std::min<uint64_t>(layout.height, kMaxImageSide);
    const uint64_t bitsPerPixel = uint64_t{kChannels[layout.colourType]} * layout.bitDepth;
    const uint64_t rowBytes = (width * bitsPerPixel + CHAR_BIT - 1) / CHAR_BIT;
    const uint64_t rows = layout.interlaced ? 2 * height + kPasses : height;
    const uint64_t raw = height * rowBytes + 2 * rows;
    return raw + raw / kCodingOverhead + kSlack;
}

// Chunks other than the header, the palette, the image data and the end are passed over, but no
// real picture has this many of them.
constexpr int kMostSideChunks = 1000;
constexpr uint64_t kMostSideChunkBytes = 4 << 20;

// Whether the chunks after the signature, each a length, a type, its data and a check, lie within
// the bytes up to the last, and hold no more than the layout can need: the decoder would go on
// reading past the end for as long as a chunk claims, and inflating what follows the pixels.
bool chunksFit(std::string_view bytes, size_t at, const PngLayout& layout) {
    constexpr size_t kFraming = 12;
    const uint64_t mostData = mostImageData(layout);
    uint64_t data = 0;
    uint64_t sideBytes = 0;
    int sideChunks = 0;
    while (at + kFraming <= bytes.size()) {
        const uint32_t length = bigEndian(bytes, at, kPngWord);
        const std::string_view type = bytes.substr(at + kPngWord, kPngWord);
        if (at + kFraming + length > bytes.size()) {
            return false;
        }
        if (type == "IEND") {
            return true;
        }
        if (type == "IDAT") {
            data += length;
        } else if (type != "IHDR" && type != "PLTE") {
            sideBytes += length;
            ++sideChunks;
        }
        if (data > mostData || sideBytes > kMostSideChunkBytes || sideChunks > kMostSideChunks) {
            return false;
        }
        at += kFraming + length;
    }
    return false;
}

// A PNG's first chunk must be its header.
std::optional<Header> pngHeader(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view kHeaderChunk = "IHDR";
    constexpr uint32_t kHeaderLength = 13;
    constexpr size_t kChunkType = 12;
    constexpr size_t kWidth = 16;
    constexpr size_t kHeight = 20;
    constexpr size_t kBitDepth = 24;
    constexpr size_t kColourType = 25;
    constexpr size_t kInterlace = 28;
    if (!bytes.starts_with(kSignature) ||
        bigEndian(bytes, kSignature.size(), kPngWord) != kHeaderLength ||
        bytes.substr(std::min(kChunkType, bytes.size()), kPngWord) != kHeaderChunk) {
        return std::nullopt;
    }
    const PngLayout layout{bigEndian(bytes, kWidth, kPngWord), bigEndian(bytes, kHeight, kPngWord),
                           static_cast<uint8_t>(bigEndian(bytes, kBitDepth, 1)),
                           static_cast<uint8_t>(bigEndian(bytes, kColourType, 1)),
                           bigEndian(bytes, kInterlace, 1) != 0};
    if (!chunksFit(bytes, kSignature.size(), layout)) {
        return std::nullopt;
    }
    return Header{ImageFormat::Png, layout.width, layout.height};
}

namespace marker {
constexpr uint8_t kTemporary = 0x01;
constexpr uint8_t kFirstFrame = 0xc0;
constexpr uint8_t kHuffmanTables = 0xc4;
constexpr uint8_t kExtension = 0xc8;
constexpr uint8_t kArithmeticConditioning = 0xcc;
constexpr uint8_t kLastFrame = 0xcf;
constexpr uint8_t kFirstRestart = 0xd0;
constexpr uint8_t kLastRestart = 0xd7;
constexpr uint8_t kStart = 0xd8;
constexpr uint8_t kEnd = 0xd9;
constexpr uint8_t kScan = 0xda;
constexpr uint8_t kPrefix = 0xff;
}  // namespace marker

// A frame of any kind of coding: the sixteen codes from the first frame's on, but for the three
// among them that are tables or reserved.
bool isFrame(uint8_t code) {
    return code >= marker::kFirstFrame && code <= marker::kLastFrame &&
           code != marker::kHuffmanTables && code != marker::kExtension &&
           code != marker::kArithmeticConditioning;
}

// The markers that stand alone, without a length.
bool isStandalone(uint8_t code) {
    return code == marker::kTemporary ||
           (code >= marker::kFirstRestart && code <= marker::kLastRestart);
}

// Markers that cannot come before the frame: the picture has no size.
bool endsTheSearch(uint8_t code) {
    return code == 0 || code == marker::kStart || code == marker::kEnd || code == marker::kScan;
}

// A JPEG is a chain of segments, each a marker and its length, up to the frame that gives the size.
std::optional<Header> jpegHeader(std::string_view bytes) {
    constexpr std::string_view kSignature = "\xff\xd8";
    constexpr size_t kFrameHeight = 3;
    constexpr size_t kFrameWidth = 5;
    // Lengths and sizes are two bytes each.
    constexpr size_t kLengthBytes = 2;
    const auto byteAt = [bytes](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    size_t at = kSignature.size();
    while (at < bytes.size() && byteAt(at) == marker::kPrefix) {
        // Any number of fill bytes may come before a marker.
        while (at < bytes.size() && byteAt(at) == marker::kPrefix) {
            ++at;
        }
        if (at + 1 + kLengthBytes > bytes.size() || endsTheSearch(byteAt(at))) {
            return std::nullopt;
        }
        const uint8_t code = byteAt(at++);
        if (isStandalone(code)) {
            continue;
        }
        const uint32_t length = bigEndian(bytes, at, kLengthBytes);
        if (length < kLengthBytes || at + length > bytes.size()) {
            return std::nullopt;
        }
        if (isFrame(code)) {
            return length > kFrameWidth + kLengthBytes
                       ? std::optional(Header{ImageFormat::Jpeg,
                                              bigEndian(bytes, at + kFrameWidth, kLengthBytes),
                                              bigEndian(bytes, at + kFrameHeight, kLengthBytes)})
                       : std::nullopt;
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<Header> headerOf(std::string_view bytes) {
    const std::optional<Header> png = pngHeader(bytes);
    return png ? png : jpegHeader(bytes);
}

// The header, if it declares a picture that may be unpacked.
std::optional<Header> fittingHeader(std::string_view bytes, int64_t mostPixels) {
    const std::optional<Header> header = headerOf(bytes);
    const bool fits = header && header->width > 0 && header->height > 0 &&
                      std::max(header->width, header->height) <= kMaxImageSide &&
                      static_cast<int64_t>(header->width) * header->height <= mostPixels;
    return fits ? header : std::nullopt;
}

// A stream that appends to a string, so that a picture is encoded before its file is touched.
SDL_RWops* streamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& target = *static_cast<std::string*>(self->hidden.unknown.data1);
        target.append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

bool isJpeg(const std::filesystem::path& file) {
    return file.extension() == ".jpg";
}

// Of a surface that may be null.
std::optional<std::string> encodeSurface(const SurfacePtr& surface, ImageFormat format) {
    std::string bytes;
    const auto encode = [&] {
        return format == ImageFormat::Jpeg
                   ? IMG_SaveJPG_RW(surface.get(), streamInto(bytes), 1, kJpegQuality)
                   : IMG_SavePNG_RW(surface.get(), streamInto(bytes), 1);
    };
    if (!surface || encode() != 0) {
        logWarning("Cannot encode a picture: %s", SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, int64_t mostPixels) {
    const std::optional<Header> header = fittingHeader(bytes, mostPixels);
    if (!header) {
        return std::nullopt;
    }
    Image image{static_cast<int>(header->width), static_cast<int>(header->height),
                std::vector<Pixel>(static_cast<size_t>(header->width) * header->height)};
    if (!(header->format == ImageFormat::Png ? decoding::unpackPng(bytes, image)
                                             : decoding::unpackJpeg(bytes, image))) {
        return std::nullopt;
    }
    std::ranges::transform(image.pixels, image.pixels.begin(), premultiplied);
    return image;
}

std::optional<std::pair<int, int>> Image::sizeOf(std::string_view bytes, int64_t mostPixels) {
    const std::optional<Header> header = fittingHeader(bytes, mostPixels);
    if (!header) {
        return std::nullopt;
    }
    return std::pair(static_cast<int>(header->width), static_cast<int>(header->height));
}

std::optional<Image> Image::load(const std::filesystem::path& file, int64_t mostPixels) {
    return decode(readFile(file, kMostPictureFileBytes).value_or(""), mostPixels);
}

std::optional<Image> Image::take(SDL_Surface* surface) {
    SurfacePtr source(surface, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > kMaxImageSide) {
        return std::nullopt;
    }
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) {
        return std::nullopt;
    }
    Image image{source->w, source->h,
                std::vector<Pixel>(static_cast<size_t>(source->w) * source->h)};
    for (int y = 0; y < image.height; ++y) {
        std::transform(rowOf(*source, y), rowOf(*source, y) + image.width,
                       image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width,
                       premultiplied);
    }
    return image;
}

Image Image::part(int left, int bottom, int partWidth, int partHeight) const {
    const int x = std::clamp(left, 0, width);
    const int y = std::clamp(bottom, 0, height);
    Image result{std::clamp(left + partWidth, x, width) - x,
                 std::clamp(bottom + partHeight, y, height) - y};
    result.pixels.reserve(static_cast<size_t>(result.width) * result.height);
    for (int row = y; row < y + result.height; ++row) {
        const Pixel* start = pixels.data() + static_cast<size_t>(row) * width + x;
        result.pixels.insert(result.pixels.end(), start, start + result.width);
    }
    return result;
}

SDL_Surface* Image::toSurface() const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; surface && y < height; ++y) {
        std::transform(&at(0, y), &at(0, y) + width, rowOf(*surface, y), straight);
    }
    return surface;
}

bool Image::save(const std::filesystem::path& file) const& {
    return Image(*this).save(file);
}

bool Image::save(const std::filesystem::path& file) && {
    const std::optional<std::string> bytes =
        std::move(*this).encode(isJpeg(file) ? ImageFormat::Jpeg : ImageFormat::Png);
    return bytes && writeFile(file, *bytes);
}

std::optional<std::string> Image::encode(ImageFormat format) && {
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
    }
    std::ranges::transform(pixels, pixels.begin(), straight);
    // The JPEG encoder takes only colour, which would otherwise be copied out for it.
    const bool colourOnly = format == ImageFormat::Jpeg;
    if (colourOnly) {
        auto* tones = reinterpret_cast<uint8_t*>(pixels.data());
        for (size_t index = 0; index < pixels.size(); ++index) {
            const Pixel pixel = pixels[index];
            std::ranges::copy(std::array{pixel.red, pixel.green, pixel.blue}, tones + 3 * index);
        }
    }
    const int depth = colourOnly ? 3 : static_cast<int>(sizeof(Pixel));
    return encodeSurface(
        SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
                       pixels.data(), width, height, depth * CHAR_BIT, width * depth,
                       colourOnly ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface),
        format);
}

}  // namespace mirabun
