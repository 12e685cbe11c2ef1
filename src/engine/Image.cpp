#include "engine/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/Files.h"
#include "engine/Host.h"

namespace mirabun {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kFull = 255;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    uint8_t red, green, blue;
};

// Counted from the bottom, as in an image.
template <class T = Pixel>
T* rowOf(const SDL_Surface& surface, int y) {
    const auto offset = static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
    return reinterpret_cast<T*>(static_cast<uint8_t*>(surface.pixels) + offset);
}

Pixel scaleColour(Pixel pixel, int times, int over) {
    const auto scaled = [=](int tone) {
        return static_cast<uint8_t>(std::min(kFull, (tone * times + over / 2) / over));
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

// Nearly all pixels are opaque or clear.
void premultiply(const Pixel& pixel, Pixel& out) {
    if (pixel.alpha == kFull) {
        out = pixel;
    } else if (pixel.alpha != 0) {
        out = scaleColour(pixel, pixel.alpha, kFull);
    }
}

void premultiply(const Rgb& pixel, Pixel& out) {
    out = {pixel.red, pixel.green, pixel.blue, kFull};
}

// Into pixels that are clear. Returns the end of what it wrote.
template <class T>
Pixel* readRow(const SDL_Surface& surface, int y, Pixel* out) {
    for (const T& pixel : std::span(rowOf<T>(surface, y), surface.w)) {
        premultiply(pixel, *out++);
    }
    return out;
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

// The longer side that a PNG or JPEG declares, else 0. A small file can unpack to gigabytes.
uint32_t declaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    // A JPEG is a chain of markers with lengths; one of the three kinds of frame gives the size.
    constexpr uint32_t kBaselineFrame = 0xffc0;
    constexpr uint32_t kProgressiveFrame = 0xffc2;
    for (size_t at = 2; bytes.starts_with("\xff\xd8") && at < bytes.size();
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        if (const uint32_t marker = bigEndian(bytes, at, 2);
            marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        }
    }
    return 0;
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

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || declaredSide(bytes) > kMaxImageSide) {
        return std::nullopt;
    }
    return take(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    return decode(readFile(file).value_or(""));
}

std::optional<Image> Image::take(SDL_Surface* surface) {
    SurfacePtr source(surface, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > kMaxImageSide) {
        return std::nullopt;
    }
    const bool opaque = source->format->format == SDL_PIXELFORMAT_RGB24;
    if (!opaque && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) {
        return std::nullopt;
    }
    Image image{source->w, source->h,
                std::vector<Pixel>(static_cast<size_t>(source->w) * source->h)};
    Pixel* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        out = opaque ? readRow<Rgb>(*source, y, out) : readRow<Pixel>(*source, y, out);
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

bool Image::save(const std::filesystem::path& file) const {
    const SurfacePtr surface(toSurface(), SDL_FreeSurface);
    std::string bytes;
    const auto encode = [&] {
        return file.extension() == ".jpg"
                   ? IMG_SaveJPG_RW(surface.get(), streamInto(bytes), 1, kJpegQuality)
                   : IMG_SavePNG_RW(surface.get(), streamInto(bytes), 1);
    };
    if (!surface || encode() != 0) {
        logWarning("Cannot encode %s: %s", file.c_str(), SDL_GetError());
        return false;
    }
    return writeFile(file, bytes);
}

}  // namespace mirabun
