/*
 * Plays the title, the recipe chooser, the banner strip and the final screen through a scripted
 * Player and checks what a player would see, hear or set off. A test taps and waits, then reads
 * the recorded events back by name: "java" for calls to the activity, "url" for opened links,
 * "end" for quitting. Since waits advance the player's own clock, many checks hinge on how long a
 * test waits before it taps. The final-screen tests also reach behind the game: they hold the
 * worker that writes the photo or damage the data folder, then compare pixels of the screen with
 * the saved picture.
 */
#include "engine/Files.h"
#include "shell/ActivityCalls.h"
#include "shell/BuildSettings.h"
#include "support/Pictures.h"
#include "support/Playthrough.h"
#include "support/Tampering.h"

namespace mirabun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Menus = OnEveryScreen;
RUN_ON_EVERY_SCREEN(Menus);

// The jump to Salad_Level4 skips the levels between, so this covers the menus at both ends of a
// recipe and not the recipe itself. The last line looks over the events of the whole run.
TEST_P(Menus, LeadFromTheTitleToARecipeAndFromThePhotoBack) {
    player.wait(5);
    player.snap();
    player.waitForInput();
    player.snap();
    player.tapOn("play.png");
    player.waitForScene("LevelSelect");
    player.startRecipe(Recipe::Salad);
    EXPECT_EQ(player.scene(), "Salad_Level1");

    player.open("Salad_Level4");
    player.playTo("LastScreen");
    player.wait(1);
    player.snap();
    player.tapOn("BT_Home.png");
    player.waitForScene("LevelSelect");
    player.waitForInput();
    player.goHome();
    EXPECT_EQ(player.scene(), "Splash");
    EXPECT_THAT(player.named("missing"), IsEmpty());
}

TEST(Title, PlaysItsSoundTrackAndTakesInputOnlyAfterTheIntro) {
    Player player;
    // Stops after the last cue at 8.1 s but before the intro ends, so the loading picture must
    // still be up here.
    player.wait(10.9);
    // Seconds from the start. The first ten cues are about 0.41 apart; from 5.1 on they follow
    // every half second.
    const std::vector<double> cues{0,    0.41, 0.82, 1.23, 1.64, 2.05, 2.46, 2.87, 3.28,
                                   3.68, 5.1,  5.6,  6.1,  6.6,  7.1,  7.6,  8.1};
    std::vector<double> heard;
    for (const Event& event : player.events()) {
        if (event.kind == "effect") {
            heard.push_back(event.time);
        }
    }
    // Pointwise also compares the lengths, so an extra or a missing effect fails as well as one
    // more than 0.02 s off.
    EXPECT_THAT(heard, testing::Pointwise(testing::DoubleNear(0.02), cues));
    EXPECT_TRUE(player.sees("loading_bg"));

    player.wait(4);
    EXPECT_FALSE(player.sees("loading_bg"));
    // About 14.9 s have passed and the loading picture is gone, yet input opens near 15.5 s. The
    // tap and the back key both fall in that gap and must do nothing; the button sound that is not
    // heard proves it for the tap.
    player.tapOn("play.png");
    player.back();
    player.waitForInput();
    EXPECT_NEAR(player.time(), 15.5, 0.05);
    EXPECT_EQ(player.timesHeard("button.mp3"), 0);
}

// Starts each test with a fresh player on a title that already takes input. The member is built
// before the constructor's body runs, so waiting there is fine although it is declared further
// down.
class TitleReady : public testing::Test {
protected:
    TitleReady() { player.waitForInput(); }

    Player player;
};

TEST_F(TitleReady, TheQuitDialogStaysOrEnds) {
    player.back();
    // The second press must neither stack another dialog on the first nor close it, hence exactly
    // one below.
    player.back();
    player.snap();
    EXPECT_EQ(player.seen("Alert_Exit2").size(), 1);
    player.tapOn("BT_No.png");
    player.waitForInput();
    EXPECT_THAT(player.named("end"), IsEmpty());

    player.back();
    player.tapOn("BT_YES.png");
    EXPECT_EQ(player.named("end").size(), 1);
}

// Opening the dialog asks the activity whether an ad is available. The answer has to arrive
// between that question and the tap on yes, because the tap then chooses between ending at once,
// as in the test above, and showing the ad.
TEST_F(TitleReady, QuittingLeavesTheEndToAnInterstitialThatIsReady) {
    player.back();
    EXPECT_THAT(player.named("java"), Contains("isAvailAd"));
    from_activity::AvailAd();
    player.tapOn("BT_YES.png");
    // The superset lets other activity calls stand beside these two, in any order.
    EXPECT_THAT(player.named("java"),
                testing::IsSupersetOf({"setValueForCheckScreen", "loadAdmob"}));
    EXPECT_THAT(player.named("end"), IsEmpty());
}

// ElementsAre wants exactly two links: one from the pair of rating taps and one from the other
// button. The second in between lets the rating button's lock run out before the next tap.
TEST_F(TitleReady, TwoQuickTapsRateOnceAndMoreGamesOfflineOpensThePublisher) {
    player.tapOn("BT_Rateus_splash");
    player.tapOn("BT_Rateus_splash");
    player.wait(1);
    player.tapOn("BT_Level_MoreApps");
    EXPECT_THAT(storeLinks(player),
                ElementsAre(buildSettings.appStoreLink, buildSettings.publisherSearchLink));
}

TEST_F(TitleReady, TheSocialPanelOpensItsLinksOnceItHasPoppedIn) {
    player.tapOn("BT_info");
    player.wait(1);
    // One second after the panel was called it is still popping in, so this tap must be lost.
    // Otherwise the video link would head the list below.
    player.tapOn("BT_youtube");
    player.wait(1);
    player.snap();
    for (const char* icon : {"BT_facebook", "BT_twitter", "BT_youtube", "privacy.png"}) {
        player.tapOn(icon);
        // Comes right after another icon's tap and must be ignored. After 0.6 s the panel listens
        // again, so four rounds of two taps give four links.
        player.tapOn("BT_facebook");
        player.wait(0.6);
    }
    EXPECT_THAT(player.named("url"),
                ElementsAre(buildSettings.facebookPageLink, buildSettings.twitterPageLink,
                            buildSettings.youtubeChannelLink, buildSettings.privacyPolicyLink));
    player.tapOn("BT_Close");
    // Input comes back between 1.8 and 2.0 s after the panel is closed.
    player.wait(1.8);
    EXPECT_FALSE(player.input());
    player.wait(0.2);
    EXPECT_TRUE(player.input());
}

// One player makes all six visits, as the count has to carry over from one opening of the scene to
// the next. At 1.5 s the first five visits have scrolled to the sixth recipe with input off, while
// the sixth visit stays put and takes input. By 2.6 s every visit rests at the first recipe.
TEST(Chooser, ScrollsByItselfOnTheFirstFiveVisits) {
    Player player;
    for (int visit = 1; visit <= 6; ++visit) {
        player.open("LevelSelect");
        player.wait(1.5);
        EXPECT_EQ(player.sees("BT_Level_6"), visit <= 5);
        EXPECT_EQ(player.input(), visit > 5);
        player.wait(1.1);
        EXPECT_TRUE(player.sees("BT_Level_1") && player.input());
    }
}

TEST(Chooser, TakesOneChoiceOnly) {
    Player player;
    player.open("LevelSelect");
    player.waitForInput();
    player.tapOn("BT_Level_1");
    // Neither a second tap nor the back key may disturb a choice that has been made: one prompt is
    // heard and the salad still opens.
    player.tapOn("BT_Level_1");
    player.back();
    player.wait(2);
    EXPECT_THAT(player.prompts(), ElementsAre("selection_1.mp3"));
    EXPECT_EQ(player.scene(), "Salad_Level1");
}

TEST(Chooser, AFingerThatRestsOnARecipeChoosesNothingWhenTheAppIsLeft) {
    Player player;
    player.open("LevelSelect");
    player.waitForInput();
    // The finger goes down and is not lifted by the test; leaving the app has to end the touch
    // without counting it as a tap.
    player.down(player.centreOf("BT_Level_1"));
    player.background();
    player.foreground();
    EXPECT_THAT(player.prompts(), IsEmpty());
    // Choosing another recipe shows that the chooser was not left locked by the broken-off touch.
    player.startRecipe(Recipe::Sandwich);
}

TEST(BannerStrip, TheHouseBannerTakesTurnsAndANewStripShowsWhatATapOpens) {
    Player player;
    // Taps first and then returns the picture in view, so one call both may open a link and tells
    // which banner was up.
    const auto tapBanner = [&] {
        player.tap({384, 50});
        return player.find("banner_ad_").picture;
    };
    player.open("LevelSelect");
    player.wait(0.2);
    EXPECT_EQ(tapBanner(), "banner_ad_3.png");
    // Right after the scene opens the first banner is drawn but its tap opens nothing yet. Six
    // seconds later the next banner does open its link.
    EXPECT_THAT(player.named("url"), IsEmpty());
    player.wait(6);
    EXPECT_EQ(tapBanner(), "banner_ad_2.png");

    player.open("Salad_Level2");
    player.wait(10);
    EXPECT_FALSE(player.sees("banner_ad_")) << "a scene without a banner";
    // Taps where the strip would be; the list at the end has no link for it.
    player.tap({384, 50});
    player.open("Salad_Level3");
    player.wait(0.1);
    EXPECT_EQ(tapBanner(), "banner_ad_2.png");
    player.wait(12);
    EXPECT_EQ(tapBanner(), "banner_ad_1.png");
    const auto& links = buildSettings.houseBannerLinks;
    // Banner n opens links[n - 1]: banner 2 was tapped in two scenes and banner 1 once, which
    // gives links 1, 1 and 0. The first tap and the one without a banner add nothing.
    EXPECT_THAT(player.named("url"), ElementsAre(links[1], links[1], links[0]));
}

// The saved photo starts as the bare dish and is replaced by the framed picture on sharing.
// Reading the same points before and after shows which of the two is on disk.
TEST(FinalScreen, ShareWritesTheFramedPictureBeforeItAsksTheActivity) {
    Player player;
    player.open("Salad_Level4");
    player.open("LastScreen");
    player.wait(1);
    EXPECT_THAT(player.named("java"), Contains("loadChartboost")) << "there is no cached poster";
    const Vec2 onFrame{30, 512};
    const Vec2 onButton = player.centreOf("BT_Home") + Vec2{30, 0};
    // Reads the file anew on each call, so the same lambda serves before and after sharing.
    const auto inPhoto = [](Vec2 point) { return savedPhoto().at(point.x, point.y); };
    EXPECT_GT(difference(inPhoto(onFrame), player.pixelAt(onFrame)), 20);
    // The screen shows the dish 16 units lower than the photo holds it, so row 200 of the photo is
    // matched with row 216 of the screen.
    EXPECT_LT(difference(inPhoto({384, 200}), player.pixelAt({384, 216})), 20)
        << "the dish is shown";

    player.tapOn("BT_Share");
    player.tapOn("BT_Share");
    // The count turns true with the first call, so the picture is read as soon as the activity has
    // been asked.
    player.waitUntil([&] { return std::ranges::count(player.named("java"), "ShareImageJNI"); },
                     "sharing");
    EXPECT_LT(difference(inPhoto(onFrame), player.pixelAt(onFrame)), 20);
    EXPECT_GT(difference(inPhoto(onButton), player.pixelAt(onButton)), 20) << "without the menu";
    // Leaves time for a second request, which the repeated tap must not cause.
    player.wait(1);
    EXPECT_THAT(player.named("java"), Contains("ShareImageJNI").Times(1));
    EXPECT_THAT(player.named("unshared"), IsEmpty());
}

TEST(FinalScreen, NoFrameWaitsForThePhotoToBeWrittenNeitherAsTheDishIsEatenNorOnSharing) {
    Player player;
    const std::filesystem::path photo = engine().writablePath("RenderedImage.jpg");
    {
        // While this lives, the worker does not get to the photo. That the scene still reaches
        // input shows that play does not wait for the file.
        HeldWorker held;
        player.open("Salad_Level4");
        player.waitForInput();
        EXPECT_FALSE(std::filesystem::exists(photo)) << "the photo is written on the worker";
    }
    // Checked with no wait in between, so the held work has to be finished by the time the holder
    // is gone.
    EXPECT_TRUE(std::filesystem::exists(photo));
    player.open("LastScreen");
    player.wait(1);
    {
        HeldWorker held;
        player.tapOn("BT_Share");
        player.wait(1);
        EXPECT_THAT(player.named("java"), Not(Contains("ShareImageJNI")));
    }
    // One frame is enough for the game to notice the written picture and ask the activity.
    player.wait(kFrameSeconds);
    EXPECT_THAT(player.named("java"), Contains("ShareImageJNI").Times(1));
}

TEST(FinalScreen, NoFrameWaitsForThePhotoToBeUnpackedNorForItToBeTaken) {
    // Where the frame's middle shows the photo's.
    constexpr Vec2 kMiddle{384, 512};
    Player player;
    // Held from before the dish is finished, so the final screen opens while the photo is neither
    // written nor loaded.
    HeldWorker held;
    player.open("Salad_Level4");
    player.open("LastScreen");
    player.wait(1);
    const Pixel waiting = player.pixelAt(kMiddle);
    held.letGo();
    player.wait(0.1);
    const Pixel dish = savedPhoto().at(kMiddle.x, kMiddle.y);
    // Makes the next check worth something: if the middle had looked like the dish all along, a
    // match after the release would prove nothing.
    EXPECT_GT(difference(waiting, dish), 20);
    EXPECT_LT(difference(player.pixelAt(kMiddle), dish), 20);
}

// Points of the dish's photo in its frame.
constexpr std::array kInPhoto{Vec2{384, 300}, Vec2{384, 512}, Vec2{250, 420}, Vec2{520, 620}};

// What a data folder is left with where the photo cannot be written, and what keeps it so while
// the game plays.
struct Damage {
    using Leave = std::function<std::shared_ptr<void>(const std::filesystem::path& photo)>;
    const char* what;
    // Does the damage and returns a guard that the caller must keep alive while the game plays. It
    // is null where the damage lasts by itself.
    Leave leave;
};

std::vector<Damage> unwritablePhotos() {
    // One flat red, so an old photo shown in place of the new dish would stand out in the pixel
    // checks.
    const auto redPhoto = [](const std::filesystem::path& photo) {
        writeFile(photo, encodePicture({220, 20, 20, 255}, 768, 1024, Encoding::Jpeg));
    };
    return {
        {"a full folder with an old photo",
         [=](const auto& photo) {
             redPhoto(photo);
             // 64 << 10 is 65536 bytes. The limit starts after the red photo, which has to be
             // written whole first.
             return std::make_shared<FileSizeLimit>(64 << 10);
         }},
        {"an old photo in a folder that is read only",
         [=](const auto& photo) {
             redPhoto(photo);
             // 0555 takes away the right to write, so no file can be created in the folder any
             // more; the red photo must therefore come before it.
             std::filesystem::permissions(photo.parent_path(), std::filesystem::perms(0555));
             return std::make_shared<AsAUser>();
         }},
        {"a folder in the photo's place",
         [](const auto& photo) {
             // The old file has to go first, as a folder cannot be created under a name that a
             // file holds.
             std::filesystem::remove(photo);
             std::filesystem::create_directory(photo);
             return nullptr;
         }},
        {"a file in the data folder's place",
         [](const auto& photo) {
             // With a plain file under the folder's name, no path below it can be opened or
             // created.
             std::filesystem::remove_all(photo.parent_path());
             writeFile(photo.parent_path(), "in the way");
             return nullptr;
         }},
    };
}

// The sandwich in its frame on the final screen, made in the data folder.
std::vector<Pixel> framedSandwich(const std::filesystem::path& data,
                                  const Damage::Leave& leave = {}) {
    Player player({.data = data});
    const std::filesystem::path photo = engine().writablePath("RenderedImage.jpg");
    // An empty function tests false, which gives the healthy run. The guard is named so that it
    // lives to the end of the function, past the moment when the photo would be written.
    const std::shared_ptr<void> held = leave ? leave(photo) : nullptr;
    // Read after the damage, so it holds what the game must leave alone. If nothing can be read,
    // it is empty, and two empty results compare equal.
    const std::optional<std::string> before = readFile(photo, kMostPictureFileBytes);
    player.open("Sandwich_Level3");
    player.playTo("LastScreen");
    player.wait(1);
    if (leave) {
        EXPECT_TRUE(readFile(photo, kMostPictureFileBytes) == before) << "the old file stays whole";
    }
    std::vector<Pixel> seen;
    for (const Vec2 point : kInPhoto) {
        seen.push_back(player.pixelAt(point));
    }
    return seen;
}

TEST(FinalScreen, ShowsTheDishJustMadeWhenItsPhotoCannotBeWritten) {
    // The healthy run supplies the colours to expect; each damaged run gets a folder of its own,
    // so no damage reaches the next case.
    const TemporaryFolder healthy;
    const std::vector<Pixel> dish = framedSandwich(healthy.path());
    for (const auto& [what, leave] : unwritablePhotos()) {
        SCOPED_TRACE(what);
        const TemporaryFolder data;
        const std::vector<Pixel> shown = framedSandwich(data.path(), leave);
        for (size_t point = 0; point < dish.size(); ++point) {
            EXPECT_LT(difference(shown[point], dish[point]), 20) << "at point " << point;
        }
    }
}

TEST(FinalScreen, ShareThatCannotWriteThePhotoAsksTheActivityNothingAndSaysSo) {
    for (const auto& [what, leave] : unwritablePhotos()) {
        SCOPED_TRACE(what);
        Player player;
        player.open("Salad_Level4");
        player.open("LastScreen");
        player.wait(1);
        const std::filesystem::path photo = engine().writablePath("RenderedImage.jpg");
        // The damage comes after the final screen is up, so the dish was photographed normally and
        // it is the write for sharing that fails.
        const std::shared_ptr<void> held = leave(photo);
        const std::optional<std::string> before = readFile(photo, kMostPictureFileBytes);
        player.tapOn("BT_Share");
        player.wait(1);
        EXPECT_THAT(player.named("java"), Not(Contains("ShareImageJNI")));
        // The failure is reported once, with the path that could not be written.
        EXPECT_THAT(player.named("unshared"), ElementsAre(photo.string()));
        EXPECT_TRUE(readFile(photo, kMostPictureFileBytes) == before) << "the old file stays whole";
    }
}

}  // namespace
}  // namespace mirabun
