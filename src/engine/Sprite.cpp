#include "engine/Sprite.h"

#include <SDL_ttf.h>

#include "engine/Engine.h"

namespace mirabun {
namespace {

// Texts come from web feeds; more than this would not fit on any screen.
constexpr size_t kLongestText = 200;

// The middle of the line, as far as it fits in the box, from its start.
std::optional<Image> within(std::optional<Image> line, Size box) {
    const int width = static_cast<int>(box.width);
    const int height = static_cast<int>(box.height);
    if (!line || (line->width <= width && line->height <= height)) {
        return line;
    }
    return line->part(0, std::max(0, (line->height - height) / 2), width, height);
}

TexturePtr renderText(const std::string& text, const std::string& fontName, int size, Size box) {
    TTF_Init();
    TexturePtr texture;
    if (TTF_Font* font = TTF_OpenFont(engine().assetPath(fontName).c_str(), size)) {
        const std::string shown = text.substr(0, kLongestText);
        const SDL_Color white{255, 255, 255, 255};
        texture = Texture::from(
            within(Image::take(TTF_RenderUTF8_Blended(font, shown.c_str(), white)), box));
        TTF_CloseFont(font);
    } else {
        engine().reportMissing(fontName);
    }
    TTF_Quit();
    return texture;
}

}  // namespace

Sprite::Sprite(const std::string& picture) : Sprite(textures().get(picture)) {
    picture_ = picture;
}

Sprite::Sprite(TexturePtr texture) {
    setAnchor({0.5, 0.5});
    takeSizeOf(std::move(texture));
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    takeSizeOf(textures().get(picture));
}

void Sprite::takeSizeOf(TexturePtr texture) {
    setSize(texture ? texture->size() : Size{});
    texture_ = std::move(texture);
}

Transform Sprite::fromTexture(const Texture& texture) const {
    const Size pixels = texture.size();
    return Transform::place({}, 0, {size().width / pixels.width, size().height / pixels.height});
}

bool Sprite::covers(Vec2 worldPoint) const {
    return texture_ && texture_->covers((toWorld() * fromTexture(*texture_)).undo(worldPoint));
}

Rect Sprite::drawnBox() const {
    return texture_ ? (toWorld() * fromTexture(*texture_)).bounds(texture_->content()) : Rect{};
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) const {
    paint(renderer, toWorld, Blend::Over);
}

void Sprite::paint(Renderer& renderer, const Transform& toWorld, Blend blend) const {
    if (texture_) {
        paint(renderer, *texture_, shownPart(texture_->size()), toWorld, blend);
    }
}

void Sprite::paint(Renderer& renderer, const Texture& texture, const Rect& part,
                   const Transform& toWorld, Blend blend) const {
    Color tint = tint_;
    tint.alpha *= static_cast<double>(opacity()) / kOpaque;
    renderer.draw(texture, part, toWorld * fromTexture(texture), tint, blend);
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z) {
    Sprite* sprite = parent->add<Sprite>(z, picture);
    sprite->setPosition(position);
    return sprite;
}

Sprite* addCentred(Node* parent, const std::string& picture, int z) {
    return addSprite(parent, picture, parent->centre(), z);
}

void ProgressBar::setEdge(const std::string& picture, double depth) {
    edge_ = textures().get(picture);
    edgeDepth_ = depth;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) const {
    Sprite::draw(renderer, toWorld);
    if (edge_) {
        const Size pixels = edge_->size();
        const Rect left = rows(pixels, rowsLeft(pixels));
        const Rect under = rows(pixels, rowsLeft(pixels) - edgeDepth_);
        const Rect band = cut_ == CutFrom::Top
                              ? Rect::between({0, under.high().y}, left.high())
                              : Rect::between(left.low(), {left.high().x, under.y});
        paint(renderer, *edge_, band, toWorld, Blend::Over);
    }
}

double ProgressBar::held() const {
    const int rows = outlineRows();
    const double whole = areaOf(rows);
    return whole > 0 ? areaOf(rows * percent_ / 100) / whole : percent_ / 100;
}

void ProgressBar::setHeld(double share) {
    const int rows = outlineRows();
    const double whole = areaOf(rows);
    if (whole <= 0) {
        return setPercent(share * 100);
    }
    double left = std::clamp(share, 0.0, 1.0) * whole;
    int count = 0;
    for (; count < rows && widthOfRow(count) < left; ++count) {
        left -= widthOfRow(count);
    }
    const double part = count < rows ? left / widthOfRow(count) : 0;
    setPercent((count + part) * 100 / rows);
}

int ProgressBar::outlineRows() const {
    return texture() ? static_cast<int>(texture()->outline().size()) : 0;
}

// Rows count in the order in which they are left, from the edge that is not cut away.
int ProgressBar::widthOfRow(int count) const {
    const std::vector<Texture::Row>& outline = texture()->outline();
    const Texture::Row row =
        outline[cut_ == CutFrom::Top ? count : std::ssize(outline) - 1 - count];
    return row.right - row.left;
}

double ProgressBar::areaOf(double count) const {
    const double within = std::clamp(count, 0.0, static_cast<double>(outlineRows()));
    double area = 0;
    for (int row = 0; row < within; ++row) {
        area += widthOfRow(row) * std::min(within - row, 1.0);
    }
    return area;
}

Rect ProgressBar::shownPart(Size pixels) const {
    return rows(pixels, rowsLeft(pixels) - edgeDepth_);
}

// Pixels count from the bottom row.
Rect ProgressBar::rows(Size pixels, double count) const {
    const double shown = std::clamp(count, 0.0, pixels.height);
    if (cut_ == CutFrom::Top) {
        return Rect::between({}, {pixels.width, shown});
    }
    return Rect::between({0, pixels.height - shown}, pixels.corner());
}

Label::Label(const std::string& text, const std::string& font, int size, Color color, Size box)
    : Sprite(renderText(text, font, size, box)), text_(text) {
    setTint(color);
}

}  // namespace mirabun
