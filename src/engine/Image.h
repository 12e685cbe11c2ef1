#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace mirabun {

// The longest side of a picture that every graphics chip we run on can hold.
inline constexpr int kMaxImageSide = 4096;
// The most pixels of a picture that fits in a texture.
inline constexpr int64_t kMostImagePixels = int64_t{kMaxImageSide} * kMaxImageSide;

// The most bytes of a picture's file: a picture of the most pixels, stored unpacked, and its
// headers.
inline constexpr size_t kMostPictureFileBytes = kMostImagePixels * 4 + (1 << 20);

// How a picture's file holds it.
enum class ImageFormat { Png, Jpeg };

struct Pixel {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t alpha;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, with premultiplied alpha and the bottom row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Nothing comes of bytes that are no PNG or JPEG, or a picture of more pixels than `mostPixels`
    // or too large for a texture. Its size is read before anything is unpacked.
    static std::optional<Image> decode(std::string_view bytes,
                                       int64_t mostPixels = kMostImagePixels);
    static std::optional<Image> load(const std::filesystem::path& file,
                                     int64_t mostPixels = kMostImagePixels);
    // The width and height that `decode` would give, read from the header alone.
    static std::optional<std::pair<int, int>> sizeOf(std::string_view bytes,
                                                     int64_t mostPixels = kMostImagePixels);
    // Frees the surface, which may be null.
    static std::optional<Image> take(SDL_Surface* surface);

    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    // The pixels of a box measured from the bottom left, as far as it lies within the picture.
    Image part(int left, int bottom, int partWidth, int partHeight) const;
    // A new surface with straight alpha and the top row first, which the caller frees; null if
    // there is no memory for it.
    SDL_Surface* toSurface() const;
    // The bytes of a JPEG, of colour alone, or of a PNG with alpha; nothing, and a warning, if it
    // cannot be encoded. The picture is encoded from its own pixels, which spares a copy of them.
    std::optional<std::string> encode(ImageFormat format) &&;
    // A JPEG if the name ends in ".jpg", else a PNG with alpha. Written whole or not at all.
    bool save(const std::filesystem::path& file) const&;
    bool save(const std::filesystem::path& file) &&;
};

}  // namespace mirabun
