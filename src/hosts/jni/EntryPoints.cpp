// All that libmirabun.so exports; docs/architecture.md says how an activity uses it.

#include <shared_mutex>

#include "engine/Engine.h"
#include "hosts/jni/JavaHost.h"
#include "shell/ActivityCalls.h"
#include "shell/GameApplication.h"

namespace mirabun {
namespace {

// The phases of a touch, as GameView numbers them.
enum TouchPhase : jint { kBegan, kMoved, kEnded, kCancelled };

struct Library {
    explicit Library(JavaVM& machine) : host(machine) {}

    JavaHost host;
    // Held alone while the engine is made or destroyed, and shared by other threads that use it.
    std::shared_mutex engineLife;
    std::optional<Engine> engine;
    std::optional<GameApplication> application{std::in_place};
};

// Not destroyed at exit, when the thread that owns the view may be gone.
Library* library = nullptr;

// For the activity's threads: does nothing before the game has started or after it has stopped.
void withEngine(void (*entry)()) {
    const std::shared_lock lock(library->engineLife);
    if (library->engine) {
        entry();
    }
}

void stop() {
    const std::scoped_lock lock(library->engineLife);
    library->application.emplace();
    library->engine.reset();
}

bool start(const EngineOptions& options) {
    stop();
    try {
        std::unique_lock lock(library->engineLife);
        library->engine.emplace(options);
        lock.unlock();
        library->application->launch();
        return true;
    } catch (const std::exception& error) {
        logWarning("Cannot start: %s", error.what());
        stop();
        return false;
    }
}

bool runFrame(double seconds) {
    engine().advance(seconds);
    if (!engine().isStopped() && engine().draw()) {
        engine().present();
    }
    return !engine().hasEnded();
}

void touch(jint phase, const Touch& touch) {
    switch (phase) {
        case kBegan:
            return director().touchBegan(touch);
        case kMoved:
            return director().touchMoved(touch);
        case kEnded:
            return director().touchEnded(touch);
        default:
            return director().cancelTouches();
    }
}

}  // namespace
}  // namespace mirabun

using namespace mirabun;

// Two steps, so that the build setting is expanded before it is joined to the name.
#define JOIN(start, name) start##name
#define SYMBOL(start, name) JOIN(start, name)
#define ACTIVITY_ENTRY(name) \
    JNIEXPORT void JNICALL SYMBOL(MIRABUN_ACTIVITY_SYMBOL, name)(JNIEnv*, jobject)
#define VIEW_ENTRY(Result, name) JNIEXPORT Result JNICALL Java_com_vantorel_mirabun_GameView_##name

extern "C" {

// The start hook.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    delete library;
    library = new Library(*machine);
    logDebug("JNI_OnLoad");
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    delete library;
    library = nullptr;
}

// From any thread.

ACTIVITY_ENTRY(myCppFunction) {
    withEngine(from_activity::myCppFunction);
}

ACTIVITY_ENTRY(myInternetMessage) {
    withEngine(from_activity::myInternetMessage);
}

ACTIVITY_ENTRY(NotAvailAd) {
    from_activity::NotAvailAd();
}

ACTIVITY_ENTRY(AvailAd) {
    from_activity::AvailAd();
}

ACTIVITY_ENTRY(initGameViaNative) {
    from_activity::initGameViaNative();
}

ACTIVITY_ENTRY(ShowBannerAd) {
    from_activity::ShowBannerAd();
}

ACTIVITY_ENTRY(HideBannerAd) {
    from_activity::HideBannerAd();
}

JNIEXPORT void JNICALL Java_com_vantorel_mirabun_Feedback_endGame(JNIEnv*, jobject) {
    withEngine(from_activity::endGame);
}

// From the one thread that runs the game.

VIEW_ENTRY(jboolean, start)
(JNIEnv* java, jclass, jstring assets, jstring data, jint width, jint height) {
    return start({.visibleSize = Size(width, height),
                  .assetFolder = toText(*java, assets),
                  .writableFolder = toText(*java, data)});
}

VIEW_ENTRY(jboolean, frame)(JNIEnv*, jclass, jdouble seconds) {
    return library->engine && runFrame(seconds);
}

VIEW_ENTRY(void, touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    if (library->engine) {
        touch(phase, {finger, {x, engine().visibleSize().height - y}});
    }
}

VIEW_ENTRY(void, back)(JNIEnv*, jclass) {
    if (library->engine) {
        director().keyReleased();
    }
}

VIEW_ENTRY(void, setForeground)(JNIEnv*, jclass, jboolean foreground) {
    if (library->engine) {
        foreground ? library->application->enterForeground()
                   : library->application->enterBackground();
    }
}

VIEW_ENTRY(void, stop)(JNIEnv*, jclass) {
    stop();
}

}  // extern "C"
