#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"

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
    // The video driver that draws windows off screen, each in a buffer of its own, which a swap
    // leaves as it is.
    static constexpr const char* kOffscreenDriver = "offscreen";
    // Whether the windows of this process are drawn so, once the video subsystem is open.
    static bool isDrawnOffscreen();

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
    // Whether the window keeps what is drawn in it from one frame to the next, so that a frame can
    // be drawn straight into it and only what changed be shown.
    bool keepsPixels() const { return keepsPixels_; }
    // Keeps the frame in a picture of its own, as where the window does not keep its pixels.
    void keepFrameApart() { keepsPixels_ = false; }
    // The window's size has changed, though it may have come back to the last before a frame was
    // drawn.
    void resize() { resized_ = true; }
    // Where the window is shown in parts, its buffers take the window's new size only at a swap; a
    // frame drawn before that falls into buffers of the old size, and the window shows it shifted
    // and in part. So after a resize the buffers are swapped before the frame is drawn. True where
    // the window lost its picture so, when the frame is to be drawn whole.
    bool takeNewSize();
    // Shows these pixels of the window where it keeps its pixels, and all of them where not.
    void present(const std::vector<PixelBox>& changed);
    // Copies the pixels of a framebuffer, from its bottom left, to those of the window from a
    // corner, as they are. False where the context cannot, when nothing is copied.
    bool copyIn(unsigned framebuffer, Size pixels, Vec2 corner) const;
    // The picture that the desktop shows for the window.
    void setIcon(const Image& image);
    // The X window, for the dialogs that belong to it; 0 where the window is no X window.
    unsigned long xWindow() const;
    // For a host's own calls to SDL.
    SDL_Window* sdlWindow() const { return window_; }
    // Returns when all that was drawn is on the canvas.
    void finish() const;

private:
    void close();

    using Blit = void (*)(int, int, int, int, int, int, int, int, unsigned, unsigned);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);

    void findSubBufferCopy();

    Size visibleSize_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // Null before version 3 of the context.
    Blit blit_ = nullptr;
    // Where the window is shown in parts without a swap, which leaves the back buffer as drawn.
    CopySubBuffer copySubBuffer_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    bool keepsPixels_ = false;
    // The size of the buffers that frames are drawn into, where the window is shown in parts.
    Size drawnSize_;
    bool resized_ = false;
};

}  // namespace mirabun
