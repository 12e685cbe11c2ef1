#pragma once

#include <string>

#include "engine/Geometry.h"

struct SDL_Window;

namespace mirabun {

struct Image;

// Bits per pixel of the window's buffers.
struct ContextAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

enum class WindowSize { Exact, FitDisplay };

// The window and its OpenGL ES 2 context. The game is shown in it whole and centred.
class View {
public:
    // Throws if there is no such window to be had.
    View(const std::string& title, Size visibleSize, const ContextAttributes& attributes,
         WindowSize windowSize);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    // The window's pixels that show the game.
    Rect viewport() const;
    // From a share of the window's width and height, measured from its top left.
    Vec2 toGame(Vec2 share) const;
    // The window's size in the units of its mouse events, and in pixels.
    Size windowSize() const;
    Size pixelSize() const;
    void present() const;
    // Copies the pixels of a framebuffer, from its bottom left, to those of the window from a
    // corner, as they are. False where the context cannot, when nothing is copied.
    bool copyIn(unsigned framebuffer, Size pixels, Vec2 corner) const;
    // The picture that the desktop shows for the window.
    void setIcon(const Image& image);
    // Returns when all that was drawn is on the canvas.
    void finish() const;

private:
    void close();

    using Blit = void (*)(int, int, int, int, int, int, int, int, unsigned, unsigned);

    Size visibleSize_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // Null before version 3 of the context.
    Blit blit_ = nullptr;
};

}  // namespace mirabun
