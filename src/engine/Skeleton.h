#pragma once

#include <map>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace mirabun {

// Plays one animation of a skeleton, once, with pictures from an atlas (see assets/README.md).
class Skeleton : public Node {
public:
    Skeleton(const std::string& skeletonFile, const std::string& atlasFile,
             const std::string& animation);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Key {
        double time;
        Vec2 value;
        Easing easing;
    };
    // Never empty: a bone that is not animated has one key.
    using Track = std::vector<Key>;
    struct Bone {
        std::optional<size_t> parent;
        Track position, rotation, scale;
    };
    struct Slot {
        size_t bone;
        // The region shown from each time on.
        std::map<double, std::string> regions;
    };
    struct Region {
        Rect box;
        Vec2 pivot;
    };
    class Reader;

    bool loadAtlas(const std::string& file);
    Vec2 valueOf(const Track& track) const;

    TexturePtr sheet_;
    std::map<std::string, Region> regions_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    double time_ = 0;
};

}  // namespace mirabun
