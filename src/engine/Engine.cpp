#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

#include "engine/Files.h"

namespace mirabun {
namespace {

// After a stall the game carries on where it was; it does not rush to catch up.
constexpr double kLongestCatchUp = 0.1;
constexpr double kWholePixel = 0.5;

Engine* currentEngine = nullptr;

// Before anything is read from the folder or written to it.
EngineOptions withWritableFolder(EngineOptions options) {
    const std::filesystem::path& folder = options.writableFolder;
    const std::string why = makeFolder(folder);
    if (!why.empty() && options.needsWritableFolder) {
        throw FolderError("cannot make the folder " + folder.string() + ": " + why);
    }
    if (!why.empty()) {
        logWarning("Cannot make %s: %s", folder.c_str(), why.c_str());
    }
    return options;
}

}  // namespace

Engine::Registration::Registration(Engine* engine) {
    // The thread that makes the engine runs its main loop.
    host().deliverLog();
    currentEngine = engine;
}

Engine::Registration::~Registration() {
    // The engine's threads have ended, and what they logged last is handed over.
    host().deliverLog();
    currentEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(withWritableFolder(std::move(options))),
      random_(options_.seed),
      settings_(writablePath(kSettingsFile)),
      http_(options_.http) {}

void Engine::openView(const std::string& title, const ContextAttributes& attributes,
                      WindowSize size) {
    view_.emplace(title, visibleSize(), attributes, size);
    renderer_.emplace();
    // After the view, whose making must not run alongside the sound library's.
    audio_.open();
}

std::filesystem::path Engine::assetPath(const std::string& name) const {
    return options_.assetFolder / name;
}

std::filesystem::path Engine::writablePath(const std::string& name) const {
    return options_.writableFolder / name;
}

void Engine::reportMissing(const std::string& name) {
    if (missing_.insert(name).second) {
        logWarning("Cannot load the asset %s", name.c_str());
        host().notice(Notice::MissingAsset, name);
    }
}

void Engine::step() {
    host().deliverLog();
    runPosted();
    audio_.update();
    if (!isStopped() && !ended_) {
        // Before the responses, whose work is then left for the next frame, however quick it is.
        worker_.deliver();
        http_.deliver();
        director_.step();
    }
}

void Engine::advance(double seconds) {
    unspentSeconds_ += std::min(seconds, kLongestCatchUp);
    // Rounded to the nearest frame, so a display near 60 Hz gets exactly one step each time.
    for (; unspentSeconds_ > kFrameSeconds / 2; unspentSeconds_ -= kFrameSeconds) {
        step();
    }
}

bool Engine::draw() {
    if (view_->takeNewSize()) {
        redrawWhole();
    }
    KeptFrame& kept = keptFrame();
    if (kept.isInWindow() && kept.isBlank()) {
        clearWindow();
    }
    renderer_->begin(kept.canvas(visibleSize()), std::nullopt);
    director_.draw(*renderer_);
    changes_ = kept.changesTo(renderer_->quads());
    renderer_->end(changes_, kBlack);
    if (changes_.empty()) {
        return false;
    }
    if (kept.isInWindow() && kept.redrawnShare() >= 1) {
        changes_ = {PixelBox::around(Rect::between({}, view_->pixelSize().corner()))};
    } else if (!kept.isInWindow()) {
        putOnScreen(kept);
    }
    return true;
}

void Engine::present() {
    view_->present(changes_);
}

KeptFrame& Engine::keptFrame() {
    const Rect viewport = view_->viewport();
    if (view_->keepsPixels()) {
        const Rect inWindow =
            Rect::between({std::round(viewport.x), std::round(viewport.y)},
                          {std::round(viewport.high().x), std::round(viewport.high().y)});
        if (!kept_ || !kept_->isInWindow() || kept_->viewport() != inWindow) {
            kept_.emplace(inWindow);
        }
        return *kept_;
    }
    const Size pixels(std::lround(viewport.width), std::lround(viewport.height));
    if (!kept_ || kept_->isInWindow() || kept_->pixelSize() != pixels) {
        kept_.emplace(pixels);
    }
    return *kept_;
}

// Black bars beside the game, where the window has another shape.
bool Engine::isBarred() const {
    const Rect viewport = view_->viewport();
    const Size window = view_->pixelSize();
    return viewport.width < window.width - kWholePixel ||
           viewport.height < window.height - kWholePixel;
}

void Engine::clearWindow() {
    if (isBarred()) {
        renderer_->begin({0, Rect::between({}, view_->pixelSize().corner()), visibleSize()},
                         kBlack);
    }
}

void Engine::putOnScreen(const KeptFrame& kept) {
    const Rect viewport = view_->viewport();
    renderer_->begin({0, viewport, visibleSize()},
                     isBarred() ? std::optional(kBlack) : std::nullopt);
    if (view_->copyIn(kept.canvas(visibleSize()).framebuffer, kept.pixelSize(), viewport.low())) {
        return;
    }
    const Texture& picture = kept.texture();
    const Size pixels = picture.size();
    const Vec2 toUnits{visibleSize().width / pixels.width, visibleSize().height / pixels.height};
    renderer_->draw(picture, picture.content(), Transform::place({}, 0, toUnits), {},
                    Blend::Replace);
    renderer_->end();
}

void Engine::redrawWhole() {
    if (kept_) {
        kept_->forget();
    }
}

Image Engine::screen() {
    return keptFrame().read();
}

Image Engine::drawWhole() {
    const KeptFrame& kept = keptFrame();
    const auto drawOn = [this](const Canvas& canvas) {
        renderer_->begin(canvas, kBlack);
        director_.draw(*renderer_);
        renderer_->end();
    };
    if (kept.isInWindow()) {
        // In the window itself, whose pixels may round colours otherwise than a picture's. The
        // window then holds the same frame as before, if that was right.
        drawOn(kept.canvas(visibleSize()));
        return kept.read();
    }
    const RenderTarget whole(kept.pixelSize());
    drawOn(whole.canvas(visibleSize()));
    return whole.read();
}

void Engine::showMessage(const std::string& message, const std::string& title) {
    post([=] { host().showMessage(message, title); });
}

void Engine::end() {
    post([this] {
        if (!std::exchange(ended_, true)) {
            host().notice(Notice::Ended, "");
        }
    });
}

void Engine::post(Callback task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Engine::runPosted() {
    std::unique_lock lock(postedMutex_);
    const std::vector<Callback> tasks = std::exchange(posted_, {});
    lock.unlock();
    for (const Callback& task : tasks) {
        task();
    }
}

Engine& engine() {
    return *currentEngine;
}

Audio& audio() {
    return engine().audio_;
}

Director& director() {
    return engine().director_;
}

HttpClient& http() {
    return engine().http_;
}

Renderer& renderer() {
    return *engine().renderer_;
}

Settings& settings() {
    return engine().settings_;
}

TextureCache& textures() {
    return engine().textures_;
}

Worker& worker() {
    return engine().worker_;
}

}  // namespace mirabun
