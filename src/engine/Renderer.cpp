/*
 * Queues textured quads for a canvas and draws them with OpenGL ES. begin() picks the canvas,
 * draw() appends a quad with its vertices, scissor and pixel bounds, and either end() turns the
 * queue into batches, submits them and empties it. One end() draws everything; the other redraws
 * only given regions and skips what later opaque quads hide there. The order of the queue is the
 * order of painting, so only neighbours can share a batch.
 */
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <bit>
#include <stdexcept>

namespace mirabun {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 vTexel;
    varying vec4 vTint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        vTexel = texel;
        vTint = tint;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vTint;
    void main() { gl_FragColor = texture2D(picture, vTexel) * vTint; })";

// The two triangles of a quad.
constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader stays alive as long as it is attached, so it goes together with the program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at linking, so they are bound before it. The attribute pointers in
    // submit() rely on them.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error("the graphics driver refused the shaders");
    }
    return program;
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

// Rounds the size by itself, not the far edge: from 0.4 with a width of 10.2 gives 0 to 10,
// although the edge is at 10.6. Viewport, scissor and reading share this rounding, so that their
// pixels agree.
template <class Call>
void withPixels(const Rect& box, Call call) {
    call(std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height));
}

std::array<float, 2> floats(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// The blend factors expect colours already multiplied by alpha: full red at alpha 0.5 becomes 0.5,
// 0, 0, 0.5.
std::array<float, 4> premultiplied(Color color) {
    const auto tone = [&](double value) { return static_cast<float>(value * color.alpha); };
    return {tone(color.red), tone(color.green), tone(color.blue), tone(1)};
}

Vec2 inverseOf(Vec2 size) {
    return {1 / size.x, 1 / size.y};
}

// What the brush's colour is multiplied by; the canvas's is always by one minus the brush's alpha.
GLenum sourceFactor(Blend blend) {
    switch (blend) {
        case Blend::Erase:
            // Adds nothing, so the canvas only fades by the brush's alpha.
            return GL_ZERO;
        case Blend::Atop:
            // Keeps the canvas's alpha: a brush of 0.5 on a canvas of 0.4 gives 0.5 * 0.4 + 0.4 *
            // 0.5 = 0.4.
            return GL_DST_ALPHA;
        default:
            return GL_ONE;
    }
}

template <class Word>
void mixInto(size_t& hash, Word word) {
    hash = (hash ^ static_cast<size_t>(word)) * 0x100000001b3;
}

}  // namespace

// A pixel is drawn where its centre is covered, half a pixel from these edges.
PixelBox PixelBox::around(const Rect& box) {
    return {static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
            static_cast<int>(std::ceil(box.high().x)), static_cast<int>(std::ceil(box.high().y))};
}

// From 1.2 to 3.7 this gives 2 to 3, where around() gives 1 to 4. A box thinner than a pixel may
// come out with its left beyond its right, as 1.2 to 1.7 gives 2 to 1.
PixelBox PixelBox::within(const Rect& box) {
    return {static_cast<int>(std::ceil(box.x)), static_cast<int>(std::ceil(box.y)),
            static_cast<int>(std::floor(box.high().x)), static_cast<int>(std::floor(box.high().y))};
}

PixelBox PixelBox::overlap(const PixelBox& other) const {
    // Boxes that lie apart give sides in the wrong order, so callers ask isEmpty() before using
    // the result.
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
}

PixelBox PixelBox::join(const PixelBox& other) const {
    // An empty box is left out, as its sides would otherwise stretch the result.
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(bottom, other.bottom),
            std::max(right, other.right), std::max(top, other.top)};
}

// The rest must be a box again, so something is cut only where the other box spans the full width
// or height and reaches over an end. Rows 0 to 10 without 4 to 20 leave 0 to 4; without 4 to 6
// they stay whole. The result may thus be too large, which costs drawing but loses no pixel.
PixelBox PixelBox::without(const PixelBox& other) const {
    if (other.contains(*this)) {
        return {};
    }
    PixelBox rest = *this;
    if (other.left <= left && other.right >= right) {
        rest.bottom = other.bottom <= bottom ? std::max(bottom, other.top) : bottom;
        rest.top = other.top >= top ? std::min(top, other.bottom) : top;
    } else if (other.bottom <= bottom && other.top >= top) {
        rest.left = other.left <= left ? std::max(left, other.right) : left;
        rest.right = other.right >= right ? std::min(right, other.left) : right;
    }
    return rest;
}

// Takes in whatever decides how the quad looks, with the texture's serial and version standing for
// its pixels. Floats go in by their bits, so 0.0 and -0.0 count as different.
size_t Quad::Look::hash() const {
    size_t hash = 0xcbf29ce484222325;
    mixInto(hash, picture);
    mixInto(hash, version);
    mixInto(hash, static_cast<int>(blend));
    if (scissor) {
        for (const int side : {scissor->left, scissor->bottom, scissor->right, scissor->top}) {
            mixInto(hash, side);
        }
    }
    for (const Vertex& vertex : vertices) {
        for (const auto* values : {vertex.position.data(), vertex.texel.data()}) {
            mixInto(hash, std::bit_cast<uint32_t>(values[0]));
            mixInto(hash, std::bit_cast<uint32_t>(values[1]));
        }
        for (const float tone : vertex.tint) {
            mixInto(hash, std::bit_cast<uint32_t>(tone));
        }
    }
    return hash;
}

Renderer::Renderer() : program_(linkProgram()), white_(Image{1, 1, {{255, 255, 255, 255}}}) {
    // Program and attribute arrays are set once, as nothing else here switches them. The sampler
    // keeps its initial value 0, the texture unit that is active by default.
    glUseProgram(program_);
    for (const GLuint attribute : {kPosition, kTexel, kTint}) {
        glEnableVertexAttribArray(attribute);
    }
}

Renderer::~Renderer() {
    glDeleteProgram(program_);
}

void Renderer::begin(const Canvas& canvas, std::optional<Color> clear) {
    canvas_ = canvas;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    withPixels(canvas.viewport, glViewport);
    // glClear obeys the scissor, so one left on by the last batch would confine the clearing to
    // its box.
    glDisable(GL_SCISSOR_TEST);
    if (clear) {
        const auto [red, green, blue, alpha] = premultiplied(*clear);
        glClearColor(red, green, blue, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

PixelBox Renderer::canvasPixels() const {
    PixelBox box;
    withPixels(canvas_.viewport, [&](int x, int y, int width, int height) {
        box = {x, y, x + width, y + height};
    });
    return box;
}

std::optional<PixelBox> Renderer::scissorFor(const std::optional<Rect>& clip) const {
    if (!clip) {
        return std::nullopt;
    }
    const Rect& viewport = canvas_.viewport;
    // Clips are in canvas units, scissors in framebuffer pixels. With a canvas 100 wide on a
    // viewport 200 wide that starts at 10, a clip from 20 to 50 becomes 50 to 110.
    const Vec2 zoom = Vec2{viewport.width, viewport.height} * inverseOf(canvas_.size.corner());
    PixelBox box;
    withPixels(Transform::place(viewport.low(), 0, zoom).bounds(*clip),
               [&](int x, int y, int width, int height) {
                   box = {x, y, x + width, y + height};
               });
    return box;
}

void Renderer::draw(const Texture& texture, const Rect& part, const Transform& transform,
                    Color tint, Blend blend) {
    const Rect shown = clip_.value_or(Rect::between({}, canvas_.size.corner()));
    // Before the texture is asked for its content, which unpacks it.
    if (tint.alpha <= 0 || !transform.bounds(part).intersects(shown)) {
        return;
    }
    const Rect& content = texture.content();
    // Only the content has texels, so the quad shrinks to it and texels count from its corner.
    // With content from 10 to 30, a part from 0 to 20 is drawn from 10 to 20, with texels 0 to
    // 0.5.
    const Rect stored = part.overlap(content);
    if (stored.width <= 0 || stored.height <= 0 || !transform.bounds(stored).intersects(shown)) {
        return;
    }
    // An opaque quad looks the same without blending, and only as Replace can it get a cover that
    // hides quads below it.
    if (blend == Blend::Over && texture.isOpaque() && tint.alpha >= 1) {
        blend = Blend::Replace;
    }
    Quad quad{.look = {texture.serial(), texture.version(), blend, scissorFor(clip_)},
              .texture = texture.id()};
    // Maps the canvas to OpenGL's -1 to 1: on a width of 200, 150 becomes 150 / 100 - 1 = 0.5.
    const Vec2 toView = inverseOf(canvas_.size.centre());
    const Vec2 toTexel = inverseOf({content.width, content.height});
    for (size_t corner = 0; corner < kCorners.size(); ++corner) {
        const Vec2 point = stored.low() + Vec2{stored.width, stored.height} * kCorners[corner];
        quad.look.vertices[corner] = {floats(transform(point) * toView - Vec2{1, 1}),
                                      floats((point - content.low()) * toTexel),
                                      premultiplied(tint)};
    }
    const PixelBox pixels = canvasPixels();
    const PixelBox limit = quad.look.scissor.value_or(pixels).overlap(pixels);
    const Vec2 zoom = Vec2{static_cast<double>(pixels.right - pixels.left),
                           static_cast<double>(pixels.top - pixels.bottom)} *
                      inverseOf(canvas_.size.corner());
    const Transform toPixels =
        Transform::place({static_cast<double>(pixels.left), static_cast<double>(pixels.bottom)}, 0,
                         zoom) *
        transform;
    const Rect area = toPixels.bounds(stored);
    // Rounded outwards, since it must hold every pixel the quad might touch; the cover below is
    // rounded inwards, since it promises pixels that are fully replaced.
    quad.reach = PixelBox::around(area).overlap(limit);
    if (quad.reach.isEmpty()) {
        return;
    }
    // Quarter turns count as upright too. A tilted quad does not fill the corners of its bounds,
    // so it must not claim to cover them.
    const bool upright = (transform.xAxis.y == 0 && transform.yAxis.x == 0) ||
                         (transform.xAxis.x == 0 && transform.yAxis.y == 0);
    if (blend == Blend::Replace && upright) {
        quad.cover = PixelBox::within(area).overlap(limit);
    }
    quads_.push_back(quad);
}

// Stretches the single white pixel over the whole canvas; white times the tint gives the colour.
void Renderer::cover(Color color) {
    draw(white_, white_.content(), Transform::place({}, 0, canvas_.size.corner()), color);
}

// The scissor is passed separately because drawRegion() narrows it. Comparing with the last batch
// alone keeps the order of painting.
void Renderer::add(const Quad& quad, const std::optional<PixelBox>& scissor) {
    vertices_.insert(vertices_.end(), quad.look.vertices.begin(), quad.look.vertices.end());
    if (batches_.empty() || batches_.back().texture != quad.texture ||
        batches_.back().blend != quad.look.blend || batches_.back().scissor != scissor) {
        batches_.push_back({quad.texture, quad.look.blend, scissor});
    }
    batches_.back().vertices += static_cast<int>(quad.look.vertices.size());
}

void Renderer::submit(const Batch& batch, int firstVertex) const {
    setEnabled(GL_BLEND, batch.blend != Blend::Replace);
    glBlendFunc(sourceFactor(batch.blend), GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_SCISSOR_TEST, batch.scissor.has_value());
    if (const auto& box = batch.scissor) {
        glScissor(box->left, box->bottom, box->right - box->left, box->top - box->bottom);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, firstVertex, batch.vertices);
}

void Renderer::submit() {
    if (vertices_.empty()) {
        return;
    }
    // No buffer is bound, so OpenGL reads straight from this vector while drawing. The pointers
    // are set once it has stopped growing, and it is cleared only after the last batch.
    const Quad::Vertex& first = vertices_.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Quad::Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Quad::Vertex), &first.texel);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Quad::Vertex), &first.tint);
    int next = 0;
    for (const Batch& batch : batches_) {
        submit(batch, next);
        next += batch.vertices;
    }
    vertices_.clear();
    batches_.clear();
}

void Renderer::end() {
    for (const Quad& quad : quads_) {
        add(quad, quad.look.scissor);
    }
    submit();
    quads_.clear();
}

void Renderer::end(const std::vector<PixelBox>& regions, Color ground) {
    // Each region goes through the whole queue again, so the queue is emptied only after the last
    // one.
    for (const PixelBox& region : regions) {
        drawRegion(region, ground);
    }
    quads_.clear();
}

void Renderer::drawRegion(const PixelBox& region, Color ground) {
    // The pixels of the region that each quad replaces, after it in the list.
    std::vector<std::pair<size_t, PixelBox>> covers;
    for (size_t index = 0; index < quads_.size(); ++index) {
        if (const auto& cover = quads_[index].cover) {
            covers.emplace_back(index, cover->overlap(region));
        }
    }
    // Takes away the covers from the given place in the queue on, as only later quads hide earlier
    // ones.
    const auto uncovered = [&](PixelBox box, size_t from) {
        for (const auto& [index, cover] : covers) {
            box = index >= from ? box.without(cover) : box;
        }
        return box;
    };
    // The ground is needed only where no quad replaces it; the scissor confines the clearing to
    // that box.
    if (const PixelBox bare = uncovered(region, 0); !bare.isEmpty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(bare.left, bare.bottom, bare.right - bare.left, bare.top - bare.bottom);
        const auto [red, green, blue, alpha] = premultiplied(ground);
        glClearColor(red, green, blue, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t index = 0; index < quads_.size(); ++index) {
        const Quad& quad = quads_[index];
        const PixelBox allowed = quad.look.scissor.value_or(region).overlap(region);
        // Counting starts after the quad, or its own cover would hide it. The test looks at its
        // reach, but the scissor handed on is not cut to it, so neighbours can have equal scissors
        // and share a batch.
        if (!uncovered(quad.reach.overlap(allowed), index + 1).isEmpty()) {
            add(quad, uncovered(allowed, index + 1));
        }
    }
    submit();
}

Image Renderer::read() const {
    Image image;
    withPixels(canvas_.viewport, [&](int x, int y, int width, int height) {
        image = {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
        // Rows arrive from the bottom up. At four bytes a pixel they need no padding under
        // OpenGL's default alignment of 4.
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    });
    return image;
}

}  // namespace mirabun
