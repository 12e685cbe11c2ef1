/*
 * Turns pictures into OpenGL textures trimmed to what shows, and caches them by name. A cached
 * picture is kept as encoded bytes until unpacked() is first called; that decodes it, finds its
 * outline, uploads the trimmed pixels and replaces the bytes in state_. Since this can happen
 * inside a const call such as covers(), the OpenGL context must be current by then. The cache
 * shares its textures, and purging drops those that nobody else holds.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <span>

#include "engine/Engine.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

// Right and top are one past the last pixel.
struct Area {
    int left;
    int bottom;
    int right;
    int top;
};

// Each row runs from its first pixel with any alpha to one past its last, holes included: alphas
// 0, 5, 0, 9, 0 give 1 to 4.
std::vector<Texture::Row> outlineOf(const Image& image) {
    std::vector<Texture::Row> outline(image.height);
    const auto shows = [](const Pixel& pixel) { return pixel.alpha != 0; };
    for (int y = 0; y < image.height; ++y) {
        const std::span row(&image.at(0, y), image.width);
        const auto first = std::ranges::find_if(row, shows);
        if (first != row.end()) {
            const auto pastLast = std::find_if(row.rbegin(), row.rend(), shows).base();
            outline[y] = {static_cast<int>(first - row.begin()),
                          static_cast<int>(pastLast - row.begin())};
        }
    }
    return outline;
}

// The box around all that shows, with one clear pixel around it for smooth edges.
Area visibleArea(const Image& image, const std::vector<Texture::Row>& outline) {
    // Starts inside out, so that the first row that shows sets every side. A top still at 0 means
    // that no row did.
    Area area{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        if (const auto [left, right] = outline[y]; left < right) {
            area = {std::min(area.left, left), std::min(area.bottom, y),
                    std::max(area.right, right), y + 1};
        }
    }
    // A wholly clear picture keeps one pixel, so that the upload is never empty.
    if (area.top == 0) {
        return {0, 0, 1, 1};
    }
    // Pixels 3 to 6 of a row 10 wide give 2 to 8. At the picture's edge there is no room for the
    // margin.
    return {std::max(area.left - 1, 0), std::max(area.bottom - 1, 0),
            std::min(area.right + 1, image.width), std::min(area.top + 1, image.height)};
}

}  // namespace

Texture::Texture(Image image)
    : size_(image.width, image.height), state_(unpack(std::move(image))) {}

// The null pixels only reserve storage, whose contents are undefined until something is drawn
// there. It has no outline, so covers() is false everywhere.
Texture::Texture(int width, int height)
    : size_(width, height),
      state_(Unpacked{.id = upload(Rect(0, 0, width, height), nullptr),
                      .content = Rect(0, 0, width, height)}) {}

Texture::~Texture() {
    // A texture still packed has nothing to delete. The count goes down only for what upload()
    // counted.
    if (const auto* unpacked = std::get_if<Unpacked>(&state_); unpacked && unpacked->id != 0) {
        glDeleteTextures(1, &unpacked->id);
        --alive_;
    }
}

TexturePtr Texture::from(std::optional<Image> image) {
    return image && !image->pixels.empty() ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

// Checks only that a size can be read from the bytes; pixels that fail to decode come to light in
// unpacked().
TexturePtr Texture::packed(const std::string& name, std::string bytes) {
    const auto size = Image::sizeOf(bytes);
    if (!size) {
        return nullptr;
    }
    // Not by make_shared, since the constructor is private.
    return TexturePtr(
        new Texture({static_cast<double>(size->first), static_cast<double>(size->second)},
                    {name, std::move(bytes)}));
}

Texture::Unpacked Texture::unpack(Image image) {
    Unpacked unpacked{.outline = outlineOf(image)};
    const Area area = visibleArea(image, unpacked.outline);
    unpacked.content = Rect::between(Vec2(area.left, area.bottom), Vec2(area.right, area.top));
    const size_t width = area.right - area.left;
    // A view of the front of the image's own pixels, into which the kept rows are moved; the
    // outline must be taken before this overwrites them.
    const std::span kept(image.pixels.data(), width * (area.top - area.bottom));
    // Rows go in rising order, so none is overwritten before it is moved. In a picture 10 wide,
    // with an area 6 wide from (2, 1), row 1 moves from pixel 12 to 0 and row 2 from 22 to 6. A
    // row may overlap its own target, hence memmove.
    for (int y = area.bottom; y < area.top; ++y) {
        std::memmove(&kept[(y - area.bottom) * width], &image.at(area.left, y),
                     width * sizeof(Pixel));
    }
    // A trimmed picture has clear pixels in its margin, so this holds only if the entire picture
    // is opaque.
    unpacked.opaque =
        std::ranges::all_of(kept, [](const Pixel& pixel) { return pixel.alpha == UINT8_MAX; });
    unpacked.id = upload(unpacked.content, kept.data());
    return unpacked;
}

const Texture::Unpacked& Texture::unpacked() const {
    if (const auto* packed = std::get_if<Packed>(&state_)) {
        std::optional<Image> image = Image::decode(packed->bytes);
        const bool shows = image && !image->pixels.empty();
        if (!shows) {
            engine().reportMissing(packed->name);
        }
        // A failed decoding also ends the packed state, so it is reported once and not tried
        // again.
        state_ = shows ? unpack(std::move(*image)) : Unpacked{};
    }
    return std::get<Unpacked>(state_);
}

bool Texture::covers(Vec2 point) const {
    const std::vector<Row>& outline = unpacked().outline;
    // Checked before the cast, which would turn -0.5 into row 0.
    if (point.y < 0 || point.y >= static_cast<double>(outline.size())) {
        return false;
    }
    const Row row = outline[static_cast<size_t>(point.y)];
    return point.x >= row.left && point.x < row.right;
}

unsigned Texture::upload(const Rect& content, const Pixel* pixels) {
    unsigned id = 0;
    glGenTextures(1, &id);
    ++alive_;
    glBindTexture(GL_TEXTURE_2D, id);
    // The default filter expects mipmaps, which are not made here. OpenGL ES 2 also needs clamped
    // edges to sample sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(content.width),
                 static_cast<int>(content.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return id;
}

TexturePtr TextureCache::get(const std::string& name) {
    const auto [entry, isNew] = textures_.try_emplace(name);
    // A failure is stored as null, so later calls neither read the file nor report it again.
    if (isNew) {
        entry->second = Texture::packed(
            name, readFile(engine().assetPath(name), kMostPictureFileBytes).value_or(""));
        if (!entry->second) {
            engine().reportMissing(name);
        }
    }
    return entry->second;
}

void TextureCache::purgeUnused() {
    // A count of 1 is the cache's own hold. Null entries count 0 and stay, still marking their
    // files as missing.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace mirabun
