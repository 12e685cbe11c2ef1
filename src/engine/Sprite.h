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
    // The share of the picture that shows, from its top.
    virtual double shownShare() const { return 1; }

private:
    void takeSizeOf(TexturePtr texture);
    // From the texture's pixels to the sprite's own space.
    Transform fromTexture() const;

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
    double shownShare() const override { return percent_ / 100; }

    double percent_ = 100;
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
