/*
 * Shows a framed game icon once its picture is at hand. If the shared state already holds the
 * texture, it appears at once; otherwise, given a connection, a feed supplies the icon's address
 * and store link, and a second request fetches the picture. The frame stays hidden through all of
 * this and for good if a step fails.
 */
#include "menus/NewGameAdvert.h"

#include "engine/Host.h"
#include "shell/AdmobHelper.h"
#include "shell/GameState.h"

namespace mirabun {
namespace {

// The icon lies behind the frame's window, a little above its middle, and fills it.
constexpr Vec2 kIconRaise{0, 13};
constexpr double kIconScale = 1.0784314;

}  // namespace

void NewGameAdvert::init() {
    newGameFrame = addProp("web_New_Game_Frame.png", onScreen(80, 530));
    newGameFrame->setVisible(false);
    newGameFrame->run(repeatForever(pulse(0.95, 0.25)));
    newGameIcon =
        addSprite(newGameFrame, "web_new_game_icon.png", newGameFrame->centre() + kIconRaise, -1);
    // The rays at -2 lie behind the icon at -1, and both lie behind the frame.
    newGameIcon->setScale(kIconScale);
    addCentred(newGameFrame, "web_rays.png", -2)->run(spinForever(4));
    requestNewGameIconWeb();
}

void NewGameAdvert::requestNewGameIconWeb() {
    if (game.webNewGameTexture) {
        showIcon();
    } else if (AdmobHelper::isInternetConnected()) {
        requestFeed(*this,
                    {"/webservice/api/singlegame/47",
                     kSingleGameFile,
                     "singlegame",
                     {"icon", "ituneslink"}},
                    {.onEntries = [this](const auto& entries) { onFeed(entries); }});
    }
}

void NewGameAdvert::onFeed(const std::vector<FeedEntry>& entries) {
    // Each entry overwrites the one before, so the last one counts. An empty list leaves the
    // earlier address and link standing.
    for (int i = 0; i < std::ssize(entries); ++i) {
        game.webStrIconURL1 = entries[i][0];
        game.webIconLink_Stable = entries[i][1];
        logDebug("URL Value icon is%d: %s", i, game.webStrIconURL1.c_str());
    }
    getProfilePictureFromServer(*this, game.webStrIconURL1, kMostIconPixels,
                                [this](TexturePtr icon) {
                                    // Away from the title screen the picture is dropped and the
                                    // shared texture stays unset, so a later visit asks again.
                                    if (game.isSplash) {
                                        game.webNewGameTexture = std::move(icon);
                                        showIcon();
                                    }
                                });
}

void NewGameAdvert::showIcon() {
    newGameIcon->setTexture(game.webNewGameTexture);
    newGameFrame->setVisible(true);
}

void NewGameAdvert::open() {
    // The link is read when the pulse has ended, not at the tap.
    newGameFrame->run(sequence(pulse(0.95, 0.15),
                               call([] { AdmobHelper::showMoreApps(game.webIconLink_Stable); })));
}

}  // namespace mirabun
