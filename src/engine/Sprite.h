#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace mirabun {

// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);
    // Of the texture's size; null shows nothing.
    explicit Sprite(TexturePtr texture);

    // The file name last set.
    const std::string& picture() const { return picture_; }
    // The sprite takes the picture's size.
    void setPicture(const std::string& picture);
    const TexturePtr& texture() const { return texture_; }
    // The texture is stretched to the size that the sprite has.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    // Whether a point of the screen lies within the picture's outline, also while it is hidden.
    bool covers(Vec2 worldPoint) const;
    // The box on the screen of what the picture draws, without its clear margins.
    Rect drawnBox() const;

    void draw(Renderer& renderer, const Transform& toWorld) const override;
    // Draws the sprite's picture alone, whether it is visible or not.
    void paint(Renderer& renderer, const Transform& toWorld, Blend blend) const;

protected:
    void setTint(Color tint) { tint_ = tint; }
    // From a texture's pixels to the sprite's own space.
    Transform fromTexture(const Texture& texture) const;
    // The part of the texture's pixels that shows.
    virtual Rect shownPart(Size pixels) const { return Rect::between({}, pixels.corner()); }
    // Draws a part of a picture over the sprite's whole size, with its tint and opacity.
    void paint(Renderer& renderer, const Texture& texture, const Rect& part,
               const Transform& toWorld, Blend blend) const;

private:
    void takeSizeOf(TexturePtr texture);

    std::string picture_;
    TexturePtr texture_;
    Color tint_;
};

// Adds a sprite at a point of its parent, or at the parent's centre.
Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z = 0);
Sprite* addCentred(Node* parent, const std::string& picture, int z = 0);

// A picture that is cut away from the bottom up as its percentage falls from 100.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }

private:
    Rect shownPart(Size pixels) const override;

    double percent_ = 100;
};

// What a vessel holds, out of a picture of the vessel's inside full of it. Only what lies below its
// surface shows, and the surface lies level on the screen however the vessel turns: at the height
// below which it fills its share of the inside, by the picture's outline. Along the surface lies a
// band of foam, out of a picture of the same inside, which is the last to go.
class Liquid : public Sprite {
public:
    using Sprite::Sprite;

    // The share of the inside that it fills, from 0 to 1.
    double held() const { return held_; }
    void setHeld(double share) { held_ = std::clamp(share, 0.0, 1.0); }
    // Fills as much as a picture of the same vessel shows within its outline, such as the liquid
    // standing in it upright.
    void holdAsMuchAs(const Sprite& picture);
    // The band is so many of the picture's pixels deep.
    void setFoam(const std::string& picture, double depth);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    // The height on the screen of the surface, for the picture's pixels placed on the screen so.
    double surface(const Transform& toScreen) const;
    // How much of the outline lies below a height on the screen.
    double areaBelow(const Transform& toScreen, double height) const;

    TexturePtr foam_;
    double foamDepth_ = 0;
    double held_ = 1;
};

// One line of text, cut to the box it is given: however its letters are stacked or strung out,
// none is drawn beyond it.
class Label : public Sprite {
public:
    Label(const std::string& text, const std::string& font, int size, Color color, Size box);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace mirabun
