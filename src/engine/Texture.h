#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace mirabun {

// A picture on the graphics chip.
class Texture {
public:
    // Keeps only the part of the image that is not transparent.
    explicit Texture(Image image);
    // A blank texture to draw into.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Null for no image.
    static std::shared_ptr<Texture> from(std::optional<Image> image);
    // How many textures there are, on the graphics chip.
    static int alive() { return alive_; }

    unsigned id() const { return id_; }
    Size size() const { return size_; }
    // The part of the picture that is stored.
    const Rect& content() const { return content_; }
    bool isOpaque() const { return opaque_; }
    // Whether a point of the picture lies within the outline of what shows: between the first and
    // the last pixel of its row that are not transparent.
    bool covers(Vec2 point) const;

    // A row of the outline: the outer edges of its first and last pixel that show, equal where
    // nothing shows.
    struct Row {
        int left = 0;
        int right = 0;
    };

private:
    void upload(const Pixel* pixels);

    static inline int alive_ = 0;
    unsigned id_ = 0;
    Size size_;
    std::vector<Row> outline_;
    Rect content_;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// The game's pictures by file name.
class TextureCache {
public:
    // Null for a picture that does not load.
    TexturePtr get(const std::string& name);
    // Forgets the textures that nothing else holds.
    void purgeUnused();

private:
    std::map<std::string, TexturePtr> textures_;
};

TextureCache& textures();

}  // namespace mirabun
