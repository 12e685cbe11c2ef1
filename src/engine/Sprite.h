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
    // The part of the texture's pixels that shows.
    virtual Rect shownPart(Size pixels) const { return Rect::between({}, pixels.corner()); }
    // Draws a part of a picture over the sprite's whole size, with its tint and opacity.
    void paint(Renderer& renderer, const Texture& texture, const Rect& part,
               const Transform& toWorld, Blend blend) const;

private:
    void takeSizeOf(TexturePtr texture);
    // From a texture's pixels to the sprite's own space.
    Transform fromTexture(const Texture& texture) const;

    std::string picture_;
    TexturePtr texture_;
    Color tint_;
};

// Adds a sprite at a point of its parent, or at the parent's centre.
Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z = 0);
Sprite* addCentred(Node* parent, const std::string& picture, int z = 0);

// A picture that is cut away from one edge as its percentage falls from 100: from the bottom up,
// or from the top down, as the surface of something in a vessel sinks.
class ProgressBar : public Sprite {
public:
    enum class CutFrom { Bottom, Top };

    explicit ProgressBar(const std::string& picture, CutFrom cut = CutFrom::Bottom)
        : Sprite(picture), cut_(cut) {}

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }
    // The share of what the picture holds within its outline that shows, as a vessel holds what is
    // in it at its level: from 0 to 1. Setting it moves the cut to the level that holds that much.
    double held() const;
    void setHeld(double share);
    // Shows a band so many pixels deep along the cut, out of a picture of the same size, as foam
    // on a drink: it is the last to go.
    void setEdge(const std::string& picture, double depth);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    Rect shownPart(Size pixels) const override;
    // So many of the rows that are not cut away first.
    Rect rows(Size pixels, double count) const;
    // How much of the outline lies within so many of the rows that are not cut away first.
    double areaOf(double count) const;
    int widthOfRow(int count) const;
    int outlineRows() const;
    double rowsLeft(Size pixels) const { return pixels.height * percent_ / 100; }

    CutFrom cut_;
    double percent_ = 100;
    TexturePtr edge_;
    double edgeDepth_ = 0;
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
