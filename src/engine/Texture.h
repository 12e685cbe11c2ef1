#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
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
    // The picture in a file's bytes, unpacked only when it is first drawn or its outline is asked
    // for, so that the many pictures a scene keeps hidden cost nothing until they show. Null for
    // bytes that are no picture.
    static std::shared_ptr<Texture> packed(const std::string& name, std::string bytes);
    // How many textures there are, on the graphics chip.
    static int alive() { return alive_; }

    unsigned id() const { return unpacked().id; }
    // Tells this texture from all others that have been, and its content from what it was before
    // it was last drawn into.
    uint64_t serial() const { return serial_; }
    unsigned version() const { return version_; }
    void markDrawnInto() { ++version_; }
    Size size() const { return size_; }
    // The part of the picture that is stored.
    const Rect& content() const { return unpacked().content; }
    bool isOpaque() const { return unpacked().opaque; }
    // Whether a point of the picture lies within the outline of what shows: between the first and
    // the last pixel of its row that are not transparent.
    bool covers(Vec2 point) const;

    // A row of the outline: the outer edges of its first and last pixel that show, equal where
    // nothing shows.
    struct Row {
        int left = 0;
        int right = 0;
    };
    // From the bottom row up.
    const std::vector<Row>& outline() const { return unpacked().outline; }

private:
    // What is on the graphics chip.
    struct Unpacked {
        unsigned id = 0;
        std::vector<Row> outline;
        Rect content;
        bool opaque = false;
    };

    // A picture file, until it is unpacked.
    struct Packed {
        std::string name;
        std::string bytes;
    };

    Texture(Size size, Packed packed) : size_(size), state_(std::move(packed)) {}
    static Unpacked unpack(Image image);
    static unsigned upload(const Rect& content, const Pixel* pixels);
    const Unpacked& unpacked() const;

    static inline int alive_ = 0;
    static inline uint64_t made_ = 0;
    uint64_t serial_ = ++made_;
    unsigned version_ = 0;
    Size size_;
    // Packed until it is first needed. A picture that fails to unpack shows nothing.
    mutable std::variant<Packed, Unpacked> state_;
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
