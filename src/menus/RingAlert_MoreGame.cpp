#include "menus/RingAlert_MoreGame.h"

#include "engine/Engine.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr int kDimming = 145;
constexpr int kConnectingZ = 15;
constexpr int kColumns = 2;
constexpr double kRowHeight = 128;
constexpr double kContentHeight = kRowHeight * (CallCount / kColumns);
constexpr double kPressZoom = 0.01;
// Where a game's name begins in its box, and how near it may come to the box's edges.
constexpr Vec2 kNamePoint{120, 90};
constexpr double kNameMargin = 12;

struct ListLayout {
    const char* panel;
    const char* box;
    const char* frame;
    // The panel's centre if not given.
    std::optional<Vec2> framePoint;
    double viewHeight;
    std::array<double, kColumns> columns;
    double firstRowDrop;
    Vec2 closePoint;
    Vec2 spinnerPoint;
};

constexpr ListLayout kLandscape{"web_moregameAlert.png",
                                "game_box.png",
                                "web_alert_upper.png",
                                Vec2{415.5, 338},
                                435,
                                {210, 621},
                                68,
                                {788, 636},
                                {512, 360}};
constexpr ListLayout kPortrait{"web_moregameAlert1.png",
                               "game_box1.png",
                               "web_alert_upper1.png",
                               std::nullopt,
                               920,
                               {192, 560},
                               60,
                               {704, 987},
                               {384, 492}};

const ListLayout& layout() {
    return game.isLandscape() ? kLandscape : kPortrait;
}

}  // namespace

void RingAlert_MoreGame::init() {
    textures().purgeUnused();
    if (game.isLoadedAllImageFromServer) {
        addList();
        for (int i = 0; i < CallCount; ++i) {
            gameIcons[i]->setTexture(game.webTexture[i]);
        }
        popIn();
    } else if (AdmobHelper::isInternetConnected()) {
        connect();
    } else {
        onwebCloseDelay();
        engine().showMessage("Please check your internet connection and try again",
                             "No connection to store");
    }
}

void RingAlert_MoreGame::connect() {
    Sprite* notice = addStretched("web_connecting_alert.png", kDesignSize.centre(), kConnectingZ);
    notice->setOpacity(kDimming);
    Sprite* spinner =
        addProp("web_progress_loading.png", placed(layout().spinnerPoint), kConnectingZ);
    spinner->run(spinForever(1.5));
    connecting_ = {notice, spinner};
    requestFeed(*this,
                {"/webservice/api/moregames/47",
                 kMoreGamesFile,
                 "moregame",
                 {"icon", "ituneslink", "appname"},
                 "Http Test, dump data: "},
                {.onEntries = [this](const auto& entries) { onFeed(entries); },
                 .onFailure = [this] { onwebCloseDelay(); },
                 .onNotStored = [this] { end(); }});
}

void RingAlert_MoreGame::onFeed(const std::vector<FeedEntry>& entries) {
    for (int i = 0; i < std::ssize(entries); ++i) {
        game.webStrIconURL[i] = entries[i][0];
        game.webStrMoregameURL[i] = entries[i][1];
        game.webStrName[i] = entries[i][2];
        logDebug("URL Value icon is%d: %s", i, game.webStrIconURL[i].c_str());
        logDebug("URL Value ituneslink is%d: %s", i, game.webStrMoregameURL[i].c_str());
        logDebug("URL Value appname is%d: %s", i, game.webStrName[i].c_str());
    }
    addList();
    requestIcon();
}

void RingAlert_MoreGame::requestIcon() {
    getProfilePictureFromServer(*this, game.webStrIconURL[iconCount], kMostIconPixels,
                                std::bind_front(&RingAlert_MoreGame::onIcon, this));
}

void RingAlert_MoreGame::onIcon(TexturePtr icon) {
    if (!game.isSplash) {
        return end();
    }
    gameIcons[iconCount]->setTexture(icon);
    game.webTexture[iconCount] = std::move(icon);
    if (++iconCount == 1) {
        std::ranges::for_each(connecting_, &Node::removeFromParent);
        popIn();
    }
    if (iconCount < CallCount) {
        requestIcon();
    } else {
        game.isLoadedAllImageFromServer = true;
    }
}

void RingAlert_MoreGame::addList() {
    blackScreen = addDimming(kDimming);
    blackScreen->setVisible(false);
    listPanel = addSprite(this, layout().panel, placed(restPoint()));
    listPanel->setScale(0);
    listPanel->setVisible(false);

    const double width = listPanel->size().width;
    auto* gameScroll =
        listPanel->add<ScrollView>(0, ScrollView::Direction::Vertical,
                                   Size{width, layout().viewHeight}, Size{width, kContentHeight});
    gameScroll->setPosition({0, 18});
    for (int i = 0; i < CallCount; ++i) {
        addBox(*gameScroll, i);
    }
    addSprite(listPanel, layout().frame, layout().framePoint.value_or(listPanel->centre()));
    closeButton = listPanel->add<Button>(0, "web_close.png", [this] { onwebClose(); });
    closeButton->setZoomScale(kPressZoom);
    closeButton->setPosition(layout().closePoint);
}

void RingAlert_MoreGame::addBox(ScrollView& gameScroll, int index) {
    auto* box =
        gameScroll.content()->add<Button>(0, layout().box, [this, index] { onwebMoreApp(index); });
    const int row = index / kColumns;
    box->setTag(index);
    box->setZoomScale(kPressZoom);
    box->setPosition({layout().columns[index % kColumns],
                      kContentHeight - layout().firstRowDrop - kRowHeight * row});
    gameIcons.push_back(addSprite(box, "web_icon.png", {59, 59.5}));
    // The name's line keeps the margin from the box's top, and as far from its middle below.
    const Size room{box->size().width - kNamePoint.x - kNameMargin,
                    2 * (box->size().height - kNamePoint.y - kNameMargin)};
    auto* name =
        box->add<Label>(0, game.webStrName[index], "Arial_Rounded_MT_Bold.ttf", 18, kBlack, room);
    name->setAnchor({0, 0.5});
    name->setPosition(kNamePoint);
}

void RingAlert_MoreGame::popIn() {
    blackScreen->setVisible(true);
    listPanel->setVisible(true);
    listPanel->run(sequence(scaleTo(0.5, 1.1 * scaleMin), scaleTo(0.2, scaleMin)));
}

void RingAlert_MoreGame::onwebMoreApp(int index) const {
    playClick();
    AdmobHelper::showMoreApps(game.webStrMoregameURL[index]);
    logDebug("Request to: %s", game.webStrMoregameURL[index].c_str());
}

void RingAlert_MoreGame::onwebClose() {
    playClick();
    setTouchEnabled(false);
    closeButton->setEnabled(false);
    listPanel->run(
        sequence(scaleTo(0.3, scaleMin), scaleTo(0.3, 0), call([this] { onwebCloseDelay(); })));
}

void RingAlert_MoreGame::onwebCloseDelay() {
    // The list that loads out of sight may fail while the poster is up.
    if (game.isWebPosterLoaded != PosterState::OnScreen) {
        game.isWebPosterLoaded = PosterState::Closed;
    }
    end();
}

void RingAlert_MoreGame::end() {
    game.AlertIndex_MoreGame = ListMode::None;
    endPopup();
}

}  // namespace mirabun
