/*
 * Shows an advert poster over a screen, either from the feed or from a stored file. With the feed,
 * requestPoster leads to onFeed, which picks the download or the stored picture; both end in
 * appear, and a downloaded one is then saved by generatePosterImage. Settings hold a link and a
 * cached flag for each slot, the slot last closed and the slot whose turn is next. onwebClose
 * brings them up to date, and end resets the shared mode and removes the pop-up.
 */
#include "menus/RingAlert.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/RenderTarget.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr int kDimming = 145;
// The close button barely grows while pressed.
constexpr double kCloseZoom = 0.01;
// Where the poster waits before it rises and after it has fallen, in design units.
constexpr double kBelowScreenY = -1500;

// How far the poster bounces past its place, in design units.
double bounce() {
    return game.isLandscape() ? 30 : 40;
}

}  // namespace

bool RingAlert::hasCachedPoster() {
    // Only the slot of the poster closed last is looked at, not the others.
    return settings().getBool(key::posterCached(settings().getInt(key::kLastPoster)));
}

void RingAlert::init() {
    textures().purgeUnused();
    // The feed fills the slot whose turn it is, while a stored poster comes from the slot closed
    // last.
    slot_ = settings().getInt(fromFeed_ ? key::kPosterTurn : key::kLastPoster);
    addPoster();
    if (fromFeed_) {
        requestPoster();
    } else if (hasCachedPoster()) {
        showCachedPicture([this] { end(); });
    } else {
        end();
    }
}

void RingAlert::addPoster() {
    const bool landscape = game.isLandscape();
    posterSprite = addProp(landscape ? "web_poster1.png" : "web_posterPortrait.png", belowScreen());
    posterSprite->setVisible(false);
    // As a child of the poster the button hides, moves and shrinks with it.
    closeButton = posterSprite->add<Button>(0, "web_close.png", [this] { onwebClose(); });
    closeButton->setZoomScale(kCloseZoom);
    closeButton->setPosition(landscape ? Vec2{885, 655} : Vec2{655, 885});
}

void RingAlert::requestPoster() {
    const char* pictureField = game.isLandscape() ? "bannerlandscape" : "bannerportrait";
    requestFeed(*this,
                {"/webservice/api/banner/47",
                 kBannerFeedFile,
                 numbered("banner", slot_),
                 {pictureField, "ituneslink"}},
                {.onEntries = [this](const auto& entries) { onFeed(entries); },
                 .onFailure = [this] { end(); },
                 .onNotStored = [this] { end(); }});
}

void RingAlert::onFeed(const std::vector<FeedEntry>& entries) {
    // The last entry wins. With no entries the address and link from before stay in use.
    if (!entries.empty()) {
        game.webPosterURL = entries.back()[0];
        game.webPosterGameLink = entries.back()[1];
    }
    // The same link is taken to mean the same poster, so the stored file then saves a download.
    const bool cached = settings().getBool(key::posterCached(slot_)) &&
                        settings().getString(key::posterLink(slot_)) == game.webPosterGameLink;
    if (!cached) {
        getProfilePictureFromServer(*this, game.webPosterURL, mostPosterPixels(),
                                    std::bind_front(&RingAlert::onPicture, this));
    } else {
        showCachedPicture([this] {
            // If the stored file yields no picture, no slot is believed any more, and the next
            // posters are downloaded again.
            for (int slot = 1; slot <= kPosterSlots; ++slot) {
                settings().setBool(key::posterCached(slot), false);
            }
            game.webPosterGameLink.clear();
            end();
        });
    }
}

void RingAlert::onPicture(TexturePtr picture) {
    appear(std::move(picture), [this] { generatePosterImage(); });
}

void RingAlert::showCachedPicture(Callback onNone) {
    unpackPictureFile(*this, engine().writablePath(posterFile(slot_)), kMostImagePixels,
                      [this, onNone = std::move(onNone)](TexturePtr picture) {
                          picture ? appear(std::move(picture)) : onNone();
                      });
}

// Gives the pixel limit for a download: twice the larger of visible and design size on each side.
// On a screen no larger than the design that is four times the design's pixels.
int64_t RingAlert::mostPosterPixels() const {
    constexpr int kSharpness = 2;
    const auto side = [](double visible, double design) {
        return kSharpness * static_cast<int64_t>(std::max(visible, design));
    };
    return side(visibleSize.width, kDesignSize.width) *
           side(visibleSize.height, kDesignSize.height);
}

Vec2 RingAlert::belowScreen() const {
    return placed({restPoint().x, kBelowScreenY});
}

// The height is measured from the resting place, so 0 ends exactly there.
Action RingAlert::hop(double seconds, double height) const {
    return moveTo(seconds, placed(restPoint() + Vec2{0, height}));
}

void RingAlert::appear(TexturePtr picture, Callback onArrival) {
    if (fromFeed_) {
        game.isWebPosterLoaded = PosterState::OnScreen;
    }
    // The dimming lies at -1, under the poster, and keeps taps of the poster visible above it.
    addDimming(0, -1)->run(fadeTo(1, kDimming));
    posterSprite->setTexture(std::move(picture));
    posterSprite->setVisible(true);
    // In portrait the poster rises to 40 above its place, dips to 40 below and settles, 0.8
    // seconds in all; `onArrival` runs only then.
    posterSprite->run(
        sequence(hop(0.4, bounce()), hop(0.2, -bounce()), hop(0.2, 0), call(std::move(onArrival))));
}

void RingAlert::generatePosterImage() const {
    // A separate sprite is drawn, so the poster on the screen keeps its scale and anchor.
    Sprite copy(posterSprite->texture());
    const Vec2 size = copy.size().corner();
    // The picture is shrunk further only if its longer side would pass the limit: at a `scaleMin`
    // of 1, a side of twice `kMaxImageSide` gives 0.5.
    const double zoom = std::min(scaleMin, kMaxImageSide / std::max(size.x, size.y));
    // With its anchor in the corner the copy fills the target, which has exactly the zoomed size.
    copy.setAnchor({});
    copy.setScale(zoom);
    RenderTarget target({size.x * zoom, size.y * zoom});
    target.capture({&copy}, kClear);
    // The link is stored only with its picture, so that the cache never pairs a picture with the
    // link of another poster, whether the saving fails or the game ends before it: until the new
    // picture is kept, the slot has no link, and is not cached, so that its old picture stands in
    // for the new one nowhere. A poster that opens nothing is not kept.
    settings().setString(key::posterLink(slot_), "");
    settings().setBool(key::posterCached(slot_), false);
    if (isSafeLink(game.webPosterGameLink)) {
        // The callback takes the slot, the link and the closed flag along instead of `this`, as
        // saving may outlast the pop-up.
        keepPicture(target.read(), engine().writablePath(posterFile(slot_)),
                    [slot = slot_, link = game.webPosterGameLink, closed = isClosed_] {
                        settings().setString(key::posterLink(slot), link);
                        // A poster closed while it was being kept is cached now.
                        if (*closed) {
                            settings().setBool(key::posterCached(slot), true);
                        }
                    });
    }
}

// While the picture is still being saved the slot's link is empty, so the poster does not count as
// kept.
bool RingAlert::isKept() const {
    const std::string link = settings().getString(key::posterLink(slot_));
    return !link.empty() && link == game.webPosterGameLink;
}

void RingAlert::onTouchesBegan(Vec2 point) {
    if (fromFeed_ && isOnScreen() && posterSprite->isAt(point)) {
        playClick();
        AdmobHelper::showMoreApps(game.webPosterGameLink);
        logDebug("Request to: %s", game.webPosterGameLink.c_str());
    }
}

void RingAlert::onwebClose() {
    playClick();
    // Both are switched off first, so that the falling poster opens no link and cannot be closed
    // twice.
    setTouchEnabled(false);
    closeButton->setEnabled(false);
    const Action done = call([this] { onwebCloseDelay(); });
    if (fromFeed_) {
        *isClosed_ = true;
        // If saving is done, the link matches and the slot is cached here; if not, this stores
        // false and the saving's callback sets it to true later.
        settings().setBool(key::posterCached(slot_), isKept());
        settings().setInt(key::kLastPoster, slot_);
        // Slots count from 1, and after the last one the turn goes back to 1.
        settings().setInt(key::kPosterTurn, slot_ < kPosterSlots ? slot_ + 1 : 1);
        posterSprite->run(
            sequence(hop(0.3, bounce()), hop(0.3, -bounce()), moveTo(0.4, belowScreen()), done));
    } else {
        // A stored poster only shrinks away and leaves the slots and their turn as they were.
        posterSprite->run(sequence(delay(0.3), scaleTo(0.3, 0), done));
    }
}

void RingAlert::onwebCloseDelay() {
    if (fromFeed_) {
        game.isWebPosterLoaded = PosterState::Closed;
    }
    end();
}

void RingAlert::end() {
    // The mode is reset first, because endPopup takes the pop-up off its parent and nothing here
    // should run after that.
    game.AlertIndex = PosterMode::None;
    endPopup();
}

}  // namespace mirabun
