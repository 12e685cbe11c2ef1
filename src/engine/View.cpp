/*
 * Opens a window with an OpenGL ES context through SDL, fits the game's visible area into it and
 * shows finished frames. The constructor also looks for two optional abilities, a framebuffer blit
 * and a GLX copy of parts of the back buffer. The function pointers it leaves, null where an
 * ability is absent, later decide what copyIn, takeNewSize and present do. With the partial copy,
 * takeNewSize comes before the drawing of a frame and present after it.
 */
#include "engine/View.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Host.h"
#include "engine/Image.h"

// Last, since the X library's headers that it includes define such names as None.
#include <SDL_syswm.h>

namespace mirabun {
namespace {

// Leaves room for the title bar and the desktop's panels.
constexpr double kShareOfDisplay = 0.9;
constexpr int kFirstVersionWithBlits = 3;
// Where the windows of the X display are drawn through GLX.
constexpr const char* kGlxLibrary = "libGL.so.1";
constexpr const char* kSubBufferExtension = "GLX_MESA_copy_sub_buffer";
constexpr int kGlxScreen = 0x800C;
constexpr const char* kX11Library = "libX11.so.6";

// A function of a library that the process has loaded.
template <class Function>
Function libraryFunction(void* library, const char* name) {
    // Null for a name that the library lacks, so callers test the result before they call it.
    return reinterpret_cast<Function>(dlsym(library, name));
}

// The start of what the X library hands to a handler of errors: the kind of event, its display, a
// resource, a serial number, then the codes of the error and of the request that failed.
struct XErrorStart {
    // The order and types must match the start of XErrorEvent, since the X library's own record is
    // read through this type.
    int type;
    void* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char errorCode;
    unsigned char requestCode;
};

// A request that the display refuses, such as the picture of a window that was resized as it was
// shown, is logged and passed over: the frames that follow put the window right. The X library
// would otherwise end the game.
int passOver(void* /*display*/, XErrorStart* error) {
    static bool logged = false;
    // The exchange sets the flag and yields its old value, so only the first refusal in the
    // process is logged.
    if (!std::exchange(logged, true)) {
        logWarning("The display refused a request (error %d, request %d); playing on",
                   error->errorCode, error->requestCode);
    }
    // The X library ignores this value.
    return 0;
}

void passOverDisplayErrors() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so nothing is
    // loaded here.
    void* library = dlopen(kX11Library, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) {
        return;
    }
    using Handler = int (*)(void*, XErrorStart*);
    using SetHandler = Handler (*)(Handler);
    if (const auto setHandler = libraryFunction<SetHandler>(library, "XSetErrorHandler")) {
        setHandler(passOver);
    }
    // Gives back only the reference that dlopen added above.
    dlclose(library);
}

// Lists the word among its words, which are separated by spaces.
bool listed(const char* words, const char* word) {
    const size_t length = std::strlen(word);
    // A null list contains nothing. Searching "GLX_a_b GLX_a" for "GLX_a" passes over the first
    // hit, which an underscore follows, and accepts the second, which ends the string.
    for (const char* found = words ? std::strstr(words, word) : nullptr; found;
         found = std::strstr(found + length, word)) {
        // The start of the list is tested first, so that the character before it is never read.
        const bool starts = found == words || found[-1] == ' ';
        if (starts && (found[length] == ' ' || found[length] == '\0')) {
            return true;
        }
    }
    return false;
}

// SDL reads these attributes when it creates the window and the context, so this must run before
// both.
void requestContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

// Needs a current context. "OpenGL ES 3.2" gives 3; a missing string or one of another form gives
// 0, which counts as too old for blits.
int contextVersion() {
    int major = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 ? major : 0;
}

// The smaller ratio lets both sides fit: 800 by 600 in a room of 1600 by 900 gives 1.5, not 2.
double zoomToFit(Size content, Size room) {
    return std::min(room.width / content.width, room.height / content.height);
}

double zoomForDisplay(Size content) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return 1;
    }
    // Shrinks but never enlarges: content twice as wide as the display gets 0.5 * 0.9 = 0.45, and
    // content that would fit at 1.5 stays at 1.
    return std::min(1.0, zoomToFit(content, Size(display.w, display.h)) * kShareOfDisplay);
}

}  // namespace

View::View(const std::string& title, Size visibleSize, const ContextAttributes& attributes,
           WindowSize windowSize)
    : visibleSize_(visibleSize) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        requestContext(attributes);
        const double zoom = windowSize == WindowSize::Exact ? 1 : zoomForDisplay(visibleSize);
        const Vec2 size = visibleSize.corner() * zoom;
        window_ =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Read before close, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        // No destructor runs for an object whose constructor throws, so what was opened is
        // released here.
        close();
        throw std::runtime_error("cannot open a window: " + reason);
    }
    if (contextVersion() >= kFirstVersionWithBlits) {
        blit_ = reinterpret_cast<Blit>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    }
    findSubBufferCopy();
    // Must follow findSubBufferCopy, which sets the pointer. With an ordinary swap the back
    // buffer's content is not to be relied on afterwards.
    keepsPixels_ = copySubBuffer_ || isDrawnOffscreen();
}

bool View::isDrawnOffscreen() {
    // Null until the video subsystem is open, which counts as not off screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, kOffscreenDriver) == 0;
}

void View::findSubBufferCopy() {
    void* library = dlopen(kGlxLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) {
        return;
    }
    using Current = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using Extensions = const char* (*)(void*, int);
    // Any of these may be null; the condition below tests them all before it calls one.
    const auto context = libraryFunction<Current>(library, "glXGetCurrentContext");
    const auto display = libraryFunction<Current>(library, "glXGetCurrentDisplay");
    const auto drawable = libraryFunction<CurrentDrawable>(library, "glXGetCurrentDrawable");
    const auto query = libraryFunction<QueryContext>(library, "glXQueryContext");
    const auto extensions = libraryFunction<Extensions>(library, "glXQueryExtensionsString");
    int screen = 0;
    // The context is one of GLX's, and not of another interface that the process also loaded.
    if (context && display && drawable && query && extensions && context() &&
        query(display(), context(), kGlxScreen, &screen) == 0 &&
        listed(extensions(display(), screen), kSubBufferExtension)) {
        copySubBuffer_ =
            reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        // Kept for present, which passes them to each copy. They belong to the context that is
        // current now.
        display_ = display();
        drawable_ = drawable();
        passOverDisplayErrors();
    }
    dlclose(library);
}

View::~View() {
    close();
}

// Also serves a constructor that got only part of the way, hence the tests. The context goes
// before the window it was made for.
void View::close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size View::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Size(width, height);
}

Size View::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Size(width, height);
}

Rect View::viewport() const {
    const Size pixels = pixelSize();
    // For 800 by 600 in 1600 by 900 pixels the zoom is 1.5 and the half is 600 by 450, so the game
    // fills x from 200 to 1400 and leaves a bar on either side.
    const Vec2 half = visibleSize_.centre() * zoomToFit(visibleSize_, pixels);
    return Rect::between(pixels.centre() - half, pixels.centre() + half);
}

Vec2 View::toGame(Vec2 share) const {
    const Rect shown = viewport();
    // The share counts down from the top but pixels count up from the bottom, so y is flipped. In
    // the viewport example, the share (0.5, 0) is pixel (800, 900), which becomes the game's point
    // (400, 600).
    const Vec2 pixel = Vec2{share.x, 1 - share.y} * pixelSize().corner();
    // One factor serves both axes because the viewport keeps the game's proportions. Points on the
    // bars fall outside the visible area.
    return (pixel - shown.low()) * (visibleSize_.width / shown.width);
}

void View::setIcon(const Image& image) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(image.toSurface(),
                                                                        SDL_FreeSurface);
    if (icon) {
        // SDL keeps a copy of its own, so the surface can be freed on return.
        SDL_SetWindowIcon(window_, icon.get());
    }
}

unsigned long View::xWindow() const {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system;
    // SDL requires the version to be filled in before the call.
    SDL_VERSION(&system.version);
    // The window data is a union, so the X11 member is read only once the subsystem is known to be
    // X11.
    if (SDL_GetWindowWMInfo(window_, &system) && system.subsystem == SDL_SYSWM_X11) {
        return system.info.x11.window;
    }
#endif
    return 0;
}

bool View::takeNewSize() {
    // Without the partial copy, present swaps at each frame anyway.
    if (!copySubBuffer_) {
        return false;
    }
    const Size size = pixelSize();
    if (!resized_ && size == drawnSize_) {
        return false;
    }
    resized_ = false;
    drawnSize_ = size;
    SDL_GL_SwapWindow(window_);
    return true;
}

void View::present(const std::vector<PixelBox>& changed) {
    if (!copySubBuffer_) {
        SDL_GL_SwapWindow(window_);
        return;
    }
    for (const PixelBox& box : changed) {
        // Boxes are measured from the bottom left, as GLX expects: left 10, right 30, bottom 5,
        // top 15 copies 20 by 10 pixels at (10, 5). An empty list shows nothing new.
        copySubBuffer_(display_, drawable_, box.left, box.bottom, box.right - box.left,
                       box.top - box.bottom);
    }
}

bool View::copyIn(unsigned framebuffer, Size pixels, Vec2 corner) const {
    if (!blit_) {
        return false;
    }
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    const int x = static_cast<int>(std::lround(corner.x));
    const int y = static_cast<int>(std::lround(corner.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Framebuffer 0 is the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and target have the same size, so no pixel is scaled.
    blit_(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the window for reading as well as drawing, so that later calls do not read from the
    // source by accident.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void View::finish() const {
    glFinish();
}

}  // namespace mirabun
