#include "engine/Sprite.h"

#include <SDL_ttf.h>

#include "engine/Engine.h"

namespace mirabun {
namespace {

// Texts come from web feeds; more than this would not fit on any screen.
constexpr size_t kLongestText = 200;

// Halvings of the picture's height on the screen that place a liquid's surface, well within a
// pixel.
constexpr int kSurfaceSteps = 14;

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

// The pixels within a picture's outline.
double areaOf(const Texture& texture) {
    double area = 0;
    for (const auto [left, right] : texture.outline()) {
        area += right - left;
    }
    return area;
}

// The integral from 0 to `along` of a length that grows with it up to `most`.
double rampIntegral(double along, double most) {
    if (along <= 0) {
        return 0;
    }
    return along <= most ? along * along / 2 : most * (along - most / 2);
}

// The area of the part of the box from the origin to `corner` where slope.x * x + slope.y * y is
// below a limit.
double areaUnder(Vec2 corner, Vec2 slope, double limit) {
    // Mirrored to rise along both sides, then turned to rise the more along x.
    const auto mirror = [&](double side, double& rise) {
        if (rise < 0) {
            limit -= rise * side;
            rise = -rise;
        }
    };
    mirror(corner.x, slope.x);
    mirror(corner.y, slope.y);
    if (limit <= 0 || limit >= slope.x * corner.x + slope.y * corner.y) {
        return limit > 0 ? corner.x * corner.y : 0;
    }
    if (slope.y > slope.x) {
        std::swap(corner.x, corner.y);
        std::swap(slope.x, slope.y);
    }
    // Across y, so much of each line along x lies below.
    const auto below = [&](double y) { return (limit - slope.y * y) / slope.x; };
    if (slope.y == 0) {
        return corner.y * std::clamp(below(0), 0.0, corner.x);
    }
    return (rampIntegral(below(0), corner.x) - rampIntegral(below(corner.y), corner.x)) * slope.x /
           slope.y;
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

// Pixels count from the bottom row.
Rect ProgressBar::shownPart(Size pixels) const {
    const double shown = std::clamp(pixels.height * percent_ / 100, 0.0, pixels.height);
    return Rect::between({0, pixels.height - shown}, pixels.corner());
}

void Liquid::setFoam(const std::string& picture, double depth) {
    foam_ = textures().get(picture);
    foamDepth_ = depth;
}

void Liquid::holdAsMuchAs(const Sprite& picture) {
    if (texture() && picture.texture()) {
        const double whole = areaOf(*texture());
        setHeld(whole > 0 ? areaOf(*picture.texture()) / whole : 0);
    }
}

void Liquid::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!texture() || held_ <= 0) {
        return;
    }
    const Transform toScreen = toWorld * fromTexture(*texture());
    const Rect box = toScreen.bounds(texture()->content());
    const double level = surface(toScreen);
    const std::optional<Rect> clip = renderer.clip();
    const auto between = [&](double low, double high) {
        const Rect band = Rect::between({box.x, low}, {box.high().x, high});
        return clip ? clip->overlap(band) : band;
    };
    renderer.setClip(between(box.y, level));
    Sprite::draw(renderer, toWorld);
    if (foam_) {
        renderer.setClip(between(level - foamDepth_ * toScreen.yAxis.length(), level));
        paint(renderer, *foam_, Rect::between({}, foam_->size().corner()), toWorld, Blend::Over);
    }
    renderer.setClip(clip);
}

double Liquid::surface(const Transform& toScreen) const {
    const Rect box = toScreen.bounds(texture()->content());
    const double wanted = held_ * areaOf(*texture());
    double low = box.y;
    double high = box.high().y;
    for (int step = 0; step < kSurfaceSteps; ++step) {
        const double middle = (low + high) / 2;
        (areaBelow(toScreen, middle) < wanted ? low : high) = middle;
    }
    return high;
}

// Each row of the outline is a strip one pixel high, whose height on the screen changes evenly
// along it and across it.
double Liquid::areaBelow(const Transform& toScreen, double height) const {
    const std::vector<Texture::Row>& outline = texture()->outline();
    const Vec2 slope{toScreen.xAxis.y, toScreen.yAxis.y};
    double area = 0;
    for (size_t y = 0; y < outline.size(); ++y) {
        const auto [left, right] = outline[y];
        const double bottom = toScreen({static_cast<double>(left), static_cast<double>(y)}).y;
        area += areaUnder({static_cast<double>(right - left), 1}, slope, height - bottom);
    }
    return area;
}

Label::Label(const std::string& text, const std::string& font, int size, Color color, Size box)
    : Sprite(renderText(text, font, size, box)), text_(text) {
    setTint(color);
}

}  // namespace mirabun
