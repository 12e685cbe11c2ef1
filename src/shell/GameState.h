#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace mirabun {

enum class Recipe { Salad = 1, Sandwich, PaneerRoll, VegetableSoup, Smoothie, FruitBowl };
enum class ScreenKind { Title = 0, Other = 1 };
enum class Orientation { Unknown = 0, Landscape = 1, Portrait = 2 };
enum class BannerPlace { Unknown = 0, Top = 1, Bottom = 2 };

enum class PopupSignal { None = 0, Closed = 20 };
enum class DialogMode { None = 0, Social = 3, NutritionBoard = 31, BackKey = 51 };
enum class PosterMode { None = 0, FromFeed = 201, Cached = 202 };
enum class ListMode { None = 0, Open = 200 };
enum class PosterState { OnScreen = 1, Closed = 2, Idle = 3 };

inline constexpr size_t kMostFeedEntries = 100;
// The entries that the more-games list shows.
inline constexpr int CallCount = 16;

// What one screen tells another. It lasts for a run, and only the main loop touches it.
struct GameState {
    Recipe LevelNumber = Recipe::Salad;
    int SmoothieNo = 1;
    // Which of the three chains of fruits the fruit bowl plays.
    int FruitGroup = 0;
    // The pass of the scene that makes one paneer roll.
    int RollCount = 0;
    ScreenKind indexScene = ScreenKind::Title;
    // Downloaded pictures are shown only until Play is tapped.
    bool isSplash = true;
    // Shows every Next button from the start.
    bool isDebug = false;

    PopupSignal RingIndex = PopupSignal::None;
    DialogMode AlertIndexEx = DialogMode::None;
    PosterMode AlertIndex = PosterMode::None;
    ListMode AlertIndex_MoreGame = ListMode::None;
    PosterState isWebPosterLoaded = PosterState::Idle;

    bool isAdActive = false;
    // The current screen wants no banner of either kind.
    bool AdManage = false;
    // The next visit of the title screen asks for an interstitial, not for the poster.
    bool isLoadChartBoost = false;
    BannerPlace bannerAdLocation = BannerPlace::Unknown;
    Orientation deviceOrientation = Orientation::Unknown;
    // The house banner's ticks since its last change, its turn, and the picture on show.
    int BannerSec = 0;
    int WhichGame = 0;
    int BannerNo = 0;

    // The poster's picture, and the store link of the poster that is on show.
    std::string webPosterURL;
    std::string webPosterGameLink;
    std::array<std::string, kMostFeedEntries> webStrIconURL;
    std::array<std::string, kMostFeedEntries> webStrMoregameURL;
    std::array<std::string, kMostFeedEntries> webStrName;
    std::array<TexturePtr, CallCount> webTexture;
    bool isLoadedAllImageFromServer = false;
    // The title screen has shown the whole list, so the other screens may show it too.
    bool isLoadMoreGames = false;
    std::string webIconLink_Stable;
    std::string webStrIconURL1;
    TexturePtr webNewGameTexture;
    // The photo of the dish just made, as the bytes of its file, which the final screen takes.
    // Only the worker, which fills it in, looks inside, so what it unpacks for the screen is whole.
    std::shared_ptr<std::string> dishPhoto;

    bool isLandscape() const { return deviceOrientation == Orientation::Landscape; }
};

// What the activity reports, from a thread of its own.
struct ActivityFlags {
    // There is no network banner, so the house banner may show.
    std::atomic<bool> IsBannerShow = false;
    // An interstitial is ready.
    std::atomic<bool> isAvail = false;
};

extern GameState game;
extern ActivityFlags activity;

// The keys of the settings store.
namespace key {
inline constexpr const char* kSound = "isSound";
inline constexpr const char* kDefaultsWritten = "isFirstTime";
inline constexpr const char* kPosterTurn = "getPosterTurnIndex";
inline constexpr const char* kLastPoster = "lastPosterWas";
inline constexpr const char* kRecipeScrollHints = "isScrollTime_Level";
inline constexpr const char* kSmoothieScrollHints = "isScrollTime_Level1";
inline constexpr const char* kVideoWatched = "V4VC_VideoAdd";
std::string posterCached(int slot);
std::string posterLink(int slot);
std::string videoItem(int item);
}  // namespace key

// The files that the game keeps in the writable folder: the photo of the dish, the copies of the
// feeds, and the posters, one in each slot from 1.
inline constexpr const char* kPhotoFile = "RenderedImage.jpg";
inline constexpr const char* kMoreGamesFile = "moregame.json";
inline constexpr const char* kBannerFeedFile = "bannerFile.json";
inline constexpr const char* kSingleGameFile = "singlegame.json";
inline constexpr int kPosterSlots = 5;
std::string posterFile(int slot);
// Those, and the engine's settings.
std::vector<std::string> keptFiles();

}  // namespace mirabun
