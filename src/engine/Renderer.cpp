#include "engine/Renderer.h"

#include <GLES2/gl2.h>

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
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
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

template <class Call>
void withPixels(const Rect& box, Call call) {
    call(std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height));
}

std::array<float, 2> floats(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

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
            return GL_ZERO;
        case Blend::Atop:
            return GL_DST_ALPHA;
        default:
            return GL_ONE;
    }
}

}  // namespace

Renderer::Renderer() : program_(linkProgram()), white_(Image{1, 1, {{255, 255, 255, 255}}}) {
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
    glDisable(GL_SCISSOR_TEST);
    if (clear) {
        const auto [red, green, blue, alpha] = premultiplied(*clear);
        glClearColor(red, green, blue, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::draw(const Texture& texture, const Rect& part, const Transform& transform,
                    Color tint, Blend blend) {
    const Rect shown = clip_.value_or(Rect::between({}, canvas_.size.corner()));
    // Before the texture is asked for its content, which unpacks it.
    if (tint.alpha <= 0 || !transform.bounds(part).intersects(shown)) {
        return;
    }
    const Rect& content = texture.content();
    const Rect stored = part.overlap(content);
    if (stored.width <= 0 || stored.height <= 0 || !transform.bounds(stored).intersects(shown)) {
        return;
    }
    if (blend == Blend::Over && texture.isOpaque() && tint.alpha >= 1) {
        blend = Blend::Replace;
    }
    const Vec2 toView = inverseOf(canvas_.size.centre());
    const Vec2 toTexel = inverseOf({content.width, content.height});
    for (const Vec2 corner : kCorners) {
        const Vec2 point = stored.low() + Vec2{stored.width, stored.height} * corner;
        vertices_.push_back({floats(transform(point) * toView - Vec2{1, 1}),
                             floats((point - content.low()) * toTexel), premultiplied(tint)});
    }
    batchFor(texture, blend).vertices += kCorners.size();
}

void Renderer::cover(Color color) {
    draw(white_, white_.content(), Transform::place({}, 0, canvas_.size.corner()), color);
}

Renderer::Batch& Renderer::batchFor(const Texture& texture, Blend blend) {
    if (batches_.empty() || batches_.back().texture != texture.id() ||
        batches_.back().blend != blend || batches_.back().clip != clip_) {
        batches_.push_back({texture.id(), blend, clip_});
    }
    return batches_.back();
}

void Renderer::submit(const Batch& batch, int firstVertex) const {
    setEnabled(GL_BLEND, batch.blend != Blend::Replace);
    glBlendFunc(sourceFactor(batch.blend), GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) {
        const Rect& viewport = canvas_.viewport;
        const Vec2 zoom = Vec2{viewport.width, viewport.height} * inverseOf(canvas_.size.corner());
        withPixels(Transform::place(viewport.low(), 0, zoom).bounds(*batch.clip), glScissor);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, firstVertex, batch.vertices);
}

void Renderer::end() {
    if (vertices_.empty()) {
        return;
    }
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.tint);
    int next = 0;
    for (const Batch& batch : batches_) {
        submit(batch, next);
        next += batch.vertices;
    }
    vertices_.clear();
    batches_.clear();
}

Image Renderer::read() const {
    Image image;
    withPixels(canvas_.viewport, [&](int x, int y, int width, int height) {
        image = {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    });
    return image;
}

}  // namespace mirabun
