/*
 * Lays numbered buttons out in a horizontal scroll view and turns a tap into a choice. A tap goes
 * through touchbtn1, which reports the button's tag, ends the screen's input and runs `leave_`
 * after a delay. The scroll hint is a separate chain in which playScrollHint scrolls out and
 * CallIntertial, once that time is up, scrolls back and reopens input. The callbacks hold `this`,
 * so the strip has to outlive them.
 */
#include "menus/ChooserStrip.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Particles.h"

namespace mirabun {
namespace {

constexpr double kViewHeight = 700;
constexpr double kContentHeight = 768;
constexpr int kVisitsWithHint = 5;
constexpr double kHintOutSeconds = 1.5;
constexpr double kHintBackSeconds = 1.0;
constexpr double kNamingSeconds = 2;

}  // namespace

ChooserStrip::ChooserStrip(Screen& screen, const Layout& layout, std::function<void(int)> onChoice,
                           Callback leave)
    : screen_(screen),
      scroll_(screen.add<ScrollView>(
          0, ScrollView::Direction::Horizontal,
          Size{screen.visibleSize.width, kViewHeight * screen.scaleY},
          Size{layout.contentWidth * screen.scaleX, kContentHeight * screen.scaleY})),
      voice_(layout.voice),
      onChoice_(std::move(onChoice)),
      leave_(std::move(leave)) {
    scroll_->setPosition(screen.onScreen(0, layout.y));
    for (int i = 0; i < std::ssize(layout.buttons); ++i) {
        // The callback finds its button again by index, so the scroll content may hold nothing
        // ahead of these buttons.
        auto* button = scroll_->content()->add<Button>(
            0, numbered(layout.picture, i + 1, ".png"),
            [this, i] { touchbtn1(*scroll_->content()->children()[i]); });
        button->setPosition(screen.onScreen(layout.buttons[i]));
        button->setScale(screen.scaleMin);
        button->setTag(i + 1);
    }
}

void ChooserStrip::playScrollHint(const std::string& counterKey) {
    // Stored counts 0 to 4 play the hint; from 5 on the input is left as it is.
    if (settings().getInt(counterKey) < kVisitsWithHint) {
        screen_.TouchStatus(false);
        scroll_->scrollToEnd(kHintOutSeconds);
        screen_.scheduleOnce(kHintOutSeconds, [this, counterKey] { CallIntertial(counterKey); });
    }
}

void ChooserStrip::CallIntertial(const std::string& counterKey) {
    // The visit is counted only when the strip has scrolled out, so leaving earlier does not use
    // up a hint.
    settings().setInt(counterKey, settings().getInt(counterKey) + 1);
    scroll_->scrollToStart(kHintBackSeconds);
    screen_.openInputAfter(kHintBackSeconds);
}

void ChooserStrip::touchbtn1(Node& button) {
    // The choice is told first because `leave_` may depend on it, as the recipe chooser's does.
    onChoice_(button.tag());
    addParticles(&button, "success.plist", button.centre())->setGlobalZ(1);
    screen_.onLeaving();
    audio().playEffect(numbered(voice_, button.tag(), ".mp3"));
    screen_.run(after(kNamingSeconds, leave_));
}

}  // namespace mirabun
