#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <span>

#include "engine/Engine.h"

namespace mirabun {
namespace {

struct Area {
    int left;
    int bottom;
    int right;
    int top;
};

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
    Area area{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        if (const auto [left, right] = outline[y]; left < right) {
            area = {std::min(area.left, left), std::min(area.bottom, y),
                    std::max(area.right, right), y + 1};
        }
    }
    if (area.top == 0) {
        return {0, 0, 1, 1};
    }
    return {std::max(area.left - 1, 0), std::max(area.bottom - 1, 0),
            std::min(area.right + 1, image.width), std::min(area.top + 1, image.height)};
}

}  // namespace

Texture::Texture(Image image) : size_(image.width, image.height), outline_(outlineOf(image)) {
    const Area area = visibleArea(image, outline_);
    content_ = Rect::between(Vec2(area.left, area.bottom), Vec2(area.right, area.top));
    const size_t width = area.right - area.left;
    const std::span kept(image.pixels.data(), width * (area.top - area.bottom));
    for (int y = area.bottom; y < area.top; ++y) {
        std::memmove(&kept[(y - area.bottom) * width], &image.at(area.left, y),
                     width * sizeof(Pixel));
    }
    opaque_ =
        std::ranges::all_of(kept, [](const Pixel& pixel) { return pixel.alpha == UINT8_MAX; });
    upload(kept.data());
}

Texture::Texture(int width, int height) : size_(width, height), content_(0, 0, width, height) {
    upload(nullptr);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
    --alive_;
}

TexturePtr Texture::from(std::optional<Image> image) {
    return image && !image->pixels.empty() ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

bool Texture::covers(Vec2 point) const {
    if (point.y < 0 || point.y >= static_cast<double>(outline_.size())) {
        return false;
    }
    const Row row = outline_[static_cast<size_t>(point.y)];
    return point.x >= row.left && point.x < row.right;
}

void Texture::upload(const Pixel* pixels) {
    glGenTextures(1, &id_);
    ++alive_;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(content_.width),
                 static_cast<int>(content_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

TexturePtr TextureCache::get(const std::string& name) {
    const auto [entry, isNew] = textures_.try_emplace(name);
    if (isNew) {
        entry->second = Texture::from(Image::load(engine().assetPath(name)));
        if (!entry->second) {
            engine().reportMissing(name);
        }
    }
    return entry->second;
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace mirabun
