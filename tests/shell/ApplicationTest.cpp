/*
 * Starts the whole application through Player and checks what lies around the dishes: settings and
 * photo on disk, sound, background, screen shape, routes and ad calls. Each Player is one run of
 * the game, and its destruction ends that run, so the braces around a Player decide when the last
 * writes happen and when the next run starts. Tests that need two runs, or a prepared folder, hand
 * over a TemporaryFolder as the data folder. Checks on disk use a fresh Settings(file), while
 * settings() is what the running game holds.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <set>

#include "engine/Files.h"
#include "engine/Json.h"
#include "shell/ActivityCalls.h"
#include "shell/ScreenManager.h"
#include "support/Playthrough.h"
#include "support/Tampering.h"

namespace mirabun {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Differs from the defaults, which have the sound on and the index at 1, so a test can tell
// whether these values were used.
constexpr const char* kStoredSettings =
    R"({"isFirstTime": true, "isSound": false, "getPosterTurnIndex": 3})";

// Of the name itself, a link not followed, which a write in its place replaces.
ino_t inodeOf(const std::filesystem::path& file) {
    struct stat status {};
    lstat(file.c_str(), &status);
    return status.st_ino;
}

TEST(Application, ASecondRunKeepsTheSoundSwitchAndLocksTheVideoItems) {
    const TemporaryFolder data;
    {
        // This run ends with its block, before the second one reads the folder.
        Player player({.data = data.path()});
        EXPECT_TRUE(audio().isMusicPlaying());
        player.waitForInput();
        player.tapOn("BT_Sound.png");
        from_activity::myCppFunction();
        // Shown to be true here, so that finding it false below can only come from the new start.
        EXPECT_TRUE(settings().getBool("V4VC_PlayVideo1"));
    }
    Player player({.data = data.path()});
    player.waitForInput();
    EXPECT_TRUE(player.sees("BT_Mute.png"));
    // No music was ever started in the second run, which says more than that none is playing now.
    EXPECT_THAT(player.named("music"), testing::IsEmpty());
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo1"));
    EXPECT_TRUE(settings().getBool("V4VC_VideoAdd"));
}

TEST(Application, AChangeThatCouldNotBeWrittenIsWrittenAtTheLatestInTheBackgroundOrAtTheEnd) {
    // The two passes differ in what gives the failed write its second chance: going to the
    // background, or the end of the run.
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "in the background" : "at the end");
        const TemporaryFolder data;
        const std::filesystem::path file = data.path() / "settings.json";
        {
            Player player({.data = data.path()});
            player.waitForInput();
            {
                // In force for this tap only. The limit is lifted at the end of the inner block,
                // so later writes succeed.
                const FileSizeLimit fullDisk(0);
                player.tapOn("BT_Sound.png");
            }
            EXPECT_THAT(player.named("log"), Contains(HasSubstr("Cannot write")));
            // Reads the file itself, which still has the old value although the game has already
            // switched.
            EXPECT_TRUE(Settings(file).getBool("isSound"));
            // Another game on the folder, whose change is kept too.
            Settings(file).setInt("getPosterTurnIndex", 4);
            // Checked while the run is still going, so the write cannot come from its end.
            if (background) {
                player.background();
                EXPECT_FALSE(Settings(file).getBool("isSound"));
            }
        }
        Player player({.data = data.path()});
        player.waitForInput();
        EXPECT_TRUE(player.sees("BT_Mute.png"));
        EXPECT_THAT(player.named("music"), testing::IsEmpty());
        // The late write has to add the sound switch to what is on disk by then. Writing back
        // everything the game had loaded would undo the 4.
        EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 4);
    }
}

TEST(Application, DamagedSettingsAreReplacedByTheDefaults) {
    // The object around the arrays is one level itself, so this nests kMostDepth + 1 deep, one
    // more than the limit.
    const std::string deep = R"({"isFirstTime": true, "getPosterTurnIndex": 3, "a": )" +
                             std::string(json::kMostDepth, '[') +
                             std::string(json::kMostDepth, ']') + "}";
    std::vector<Tampering> cases;
    // One text breaks off inside a key. Another has an exponent only nine above the lowest 32-bit
    // integer, so that shifting it by the number's decimals passes that bound. The last is nested
    // too deeply.
    for (const char* damaged : {R"({"isFirstTime": true, "isSou)",
                                R"({"isFirstTime": true, "isSound": false, "getPosterTurnIndex": 3,
                                    "a": 0.00000000000000000001e-2147483639})",
                                deep.c_str()}) {
        // The lambda copies the pointer and not the text, so deep has to live as long as cases
        // does.
        cases.push_back({damaged, [damaged](const auto& file) { writeFile(file, damaged); }});
    }
    cases.push_back(tooLargeFile(kStoredSettings, 1 << 20));
    for (const auto& [what, leave] : cases) {
        // Cut to 80 characters because the nested text is long.
        SCOPED_TRACE(std::string(what).substr(0, 80));
        const TemporaryFolder data;
        const std::filesystem::path file = data.path() / "settings.json";
        leave(file);
        const Player player({.data = data.path()});
        EXPECT_THAT(player.named("log"), Contains(HasSubstr("damaged")));
        EXPECT_TRUE(audio().isMusicPlaying());
        // The default, read back from the file: the 3 that stands in some of the damaged texts
        // must not be picked out of them.
        EXPECT_EQ(Settings(file).getInt("getPosterTurnIndex"), 1);
    }
}

// Settings that cannot be read are played without, and left as they are for a later run.
void expectPlayedWithoutAndLeft(const Tampering& tampering) {
    SCOPED_TRACE(tampering.what);
    const TemporaryFolder data;
    const std::filesystem::path file = data.path() / "settings.json";
    tampering.leave(file);
    // Taken before the run starts. A write replaces the file under its name, so an unchanged inode
    // afterwards means that none took place.
    const ino_t before = inodeOf(file);
    {
        Player player({.data = data.path()});
        player.waitForInput();
        EXPECT_TRUE(audio().isMusicPlaying());
        // Makes a change that would normally be saved, so the run has a reason to write. The
        // switch must still work within the run.
        player.tapOn("BT_Sound.png");
        EXPECT_TRUE(player.sees("BT_Mute.png"));
        const auto log = player.named("log");
        // Reported once, and as unreadable rather than damaged, since damaged settings would be
        // replaced by the defaults.
        EXPECT_THAT(log, Contains(HasSubstr("Cannot read the settings")).Times(1));
        EXPECT_THAT(log, Not(Contains(HasSubstr("settings.json are damaged"))));
        EXPECT_THAT(log, Not(Contains(HasSubstr("Cannot write"))));
    }
    // Compared only after the run has ended, as a pending change may be written at the end.
    EXPECT_EQ(inodeOf(file), before) << "it is written over";
    // The one entry is the file itself, so no temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

TEST(Application, SettingsThatCannotBeReadArePlayedWithoutAndLeftAsTheyAre) {
    std::ranges::for_each(unreadableFiles(), expectPlayedWithoutAndLeft);
    // File permissions do not hold back root, so the barred file is tried as an ordinary user. The
    // object has to stay alive during the call that follows.
    const AsAUser user;
    expectPlayedWithoutAndLeft(barredFile(kStoredSettings));
}

TEST(Application, WritesItsFilesAfreshAndNeverThroughALinkInTheWay) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "kept";
    for (const auto& [what, leave] : linksInTheWay(victim)) {
        SCOPED_TRACE(what);
        // Written again for each kind of link, so that every case starts from the same contents.
        writeFile(victim, "kept");
        const TemporaryFolder data;
        const std::array files{data.path() / "settings.json", data.path() / "RenderedImage.jpg"};
        // Puts the same kind of link in the way of both the settings and the photo.
        std::ranges::for_each(files, leave);
        Player player({.data = data.path()});
        player.open("Salad_Level4");
        // Playing through to the last screen gets the photo written as well as the settings.
        player.playTo("LastScreen");
        EXPECT_EQ(readFile(victim, 1 << 10), "kept");
        for (const std::filesystem::path& file : files) {
            // symlink_status does not follow links, so a link left in place fails here even when
            // it leads to a regular file.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)))
                << file.filename();
        }
        EXPECT_GT(savedPhoto().width, 0);
    }
}

// In a folder that holds other files too, as --data may name.
TEST(Application, ClearsAwayTheTemporaryFilesOfItsOwnWritesCutShortButNothingElse) {
    const TemporaryFolder data;
    const TemporaryFolder elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "kept";
    writeFile(victim, "kept");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Writes a file and, if asked, sets its time back an hour. Age matters: the same kind of name
    // is cleared away when old and kept when fresh.
    const auto leave = [&](const std::string& name, bool isOld) {
        const std::filesystem::path file = data.path() / name;
        writeFile(file, "part");
        if (isOld) {
            std::filesystem::last_write_time(file, old);
        }
        return file;
    };
    // What these share is one of the game's own file names, a number, the ending .part, and an old
    // date.
    const std::array cutShort{leave("settings.json.8812734.part", true),
                              leave("RenderedImage.jpg.5.part", true),
                              leave("webPoster3.png.60.part", true)};
    // Each misses something: the first is recent, while the others are old but lack the number or
    // the ending, or carry a name that is not quite the game's own, such as webPoster6.png beside
    // the webPoster3.png above.
    const std::array kept{
        leave("settings.json.77.part", false), leave("notes.part", true),
        leave("poster.part.jpg", true),        leave("a.b.part", true),
        leave("holiday.2019.part", true),      leave("Scan of passport.2.part", true),
        leave("settings.json.part", true),     leave("xsettings.json.4.part", true),
        leave("webPoster6.png.7.part", true)};
    // The link itself must go, while the file it leads to must keep its contents.
    const std::filesystem::path link = data.path() / "moregame.json.31.part";
    std::filesystem::create_symlink(victim, link);
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const std::array times{hourAgo, hourAgo};
    // Sets the times of the link itself. last_write_time, as used above, follows links and would
    // change the victim instead.
    utimensat(AT_FDCWD, link.c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
    // Its name has the form of a temporary file, but it is a folder and has to stay.
    std::filesystem::create_directory(data.path() / "box.12.part");

    // The checks follow directly, with nothing played, so the clearing has to happen as the game
    // starts.
    const Player player({.data = data.path()});
    for (const std::filesystem::path& file : {cutShort[0], cutShort[1], cutShort[2], link}) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)))
            << file.filename();
    }
    for (const std::filesystem::path& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file.filename();
    }
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "box.12.part"));
    EXPECT_EQ(readFile(victim, 1 << 10), "kept");
}

TEST(Application, PlaysOnWithAnUnwritableDataFolder) {
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test
    // runs with.
    Player player({.data = "/dev/null/data"});
    player.open("Salad_Level4");
    player.playTo("LastScreen");
    EXPECT_THAT(player.named("log"), Contains("Cannot write /dev/null/data/RenderedImage.jpg"));

    player.tapOn("BT_Share.png");
    player.wait(1);
    EXPECT_THAT(player.named("java"), Not(Contains("ShareImageJNI")))
        << "there is nothing to share";
}

TEST(Application, TheBackgroundStopsTimeAndSoundAndOnlyTheMusicComesBack) {
    Player player;
    player.open("Salad_Level1");
    // Stops as soon as a looping sound plays, which is in the middle of the pouring.
    player.followHintsUntil([&] { return !player.loops().empty(); });
    player.background();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(player.loops(), testing::IsEmpty());
    // Time must not pass for the game here. If it did, twenty seconds would carry the pouring on
    // and the jug would not be found as it was.
    player.wait(20);
    player.foreground();
    EXPECT_TRUE(player.sees("S_screen1_water_jug1")) << "still pouring";
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(player.named("music").size(), 1) << "resumed, not restarted";

    player.waitForInput();
    player.tapOn("BT_Menu.png");
    player.wait(0.3);
    // With the sound switched off, coming back to the foreground must not start the music.
    player.tapOn("BT_Sound.png");
    player.background();
    player.foreground();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST(Application, ASquareScreenIsPortrait) {
    // The tie at 500 by 500 goes to portrait, and a single pixel more in width makes it landscape.
    EXPECT_THAT(Player({.size = {500, 500}}).named("log"), Contains("Portrait"));
    EXPECT_THAT(Player({.size = {501, 500}}).named("log"), Contains("Landscape"));
}

TEST(Router, ARouteDuringAFadeBuildsNothing) {
    Player player;
    ScreenManager::onLevelSelect();
    // Asked for while the change to LevelSelect is still fading, so it is dropped and not kept for
    // later.
    ScreenManager::onSalad_Level2();
    // Together with the 0.05 below this brackets the end of the fade: still changing at 0.45
    // seconds, over at 0.5.
    player.wait(0.45);
    EXPECT_TRUE(director().isChanging());
    player.wait(0.05);
    EXPECT_FALSE(director().isChanging());
    EXPECT_EQ(player.scene(), "LevelSelect");
    // Salad_Level2 calls loadChartboost as it is set up, so the absence of that call shows that
    // the scene was not even built.
    EXPECT_THAT(player.named("java"), Not(Contains("loadChartboost")));
}

// What a scene asks of the activity's ads as it is set up: banners and interstitials.
Names adCalls(const Player& player) {
    static const std::set<std::string> kAdMethods{"showAd", "hideAd", "loadAdmob",
                                                  "loadChartboost"};
    Names calls;
    // Keeps order and repeats, so a call made twice shows up twice.
    for (const std::string& method : player.named("java")) {
        if (kAdMethods.contains(method)) {
            calls.push_back(method);
        }
    }
    return calls;
}

TEST(Adverts, EachSceneMakesItsOwnAdCallsWithAdsOnOrOff) {
    // Both lists are matched exactly and in order: LevelSelect asks for loadAdmob twice with ads
    // on and once with them off. An empty list means that the scene makes none of these calls.
    const struct {
        const char* scene;
        // Handed to open. It matters for Paneer_Roll2, which loads Chartboost as variant 1 but not
        // as variant 2.
        int variant;
        Names withAds;
        Names withoutAds;
    } cases[] = {
        {"LevelSelect", 0, {"showAd", "loadAdmob", "loadAdmob"}, {"loadAdmob"}},
        {"LastScreen", 0, {"hideAd"}, {"hideAd"}},
        {"Salad_Level1", 0, {"showAd"}, {}},
        {"Salad_Level2", 0, {"hideAd", "loadChartboost"}, {"loadChartboost"}},
        {"Salad_Level3", 0, {"showAd", "loadAdmob"}, {}},
        {"Salad_Level4", 0, {"showAd"}, {}},
        {"Sandwich_Level2", 0, {"showAd", "loadChartboost"}, {"loadChartboost"}},
        {"Sandwich_Level3", 0, {"showAd", "loadAdmob"}, {}},
        {"Paneer_Roll2", 1, {"hideAd", "loadChartboost"}, {"loadChartboost"}},
        {"Paneer_Roll2", 2, {"hideAd"}, {}},
        {"Paneer_Roll4", 0, {"showAd", "loadAdmob"}, {}},
        {"Vegetable_Soup2", 0, {"showAd", "loadAdmob"}, {"loadAdmob"}},
        {"Smoothie_Selection", 0, {"showAd"}, {}},
        {"Smoothie_Level2", 0, {"showAd", "loadAdmob"}, {"loadAdmob"}},
        {"Fruit_Bowl1", 0, {"showAd"}, {}},
        {"Fruit_Bowl2", 0, {"showAd", "loadChartboost"}, {"loadChartboost"}},
        {"Banana", 0, {"hideAd"}, {}},
    };
    Player player;
    for (const bool adsActive : {true, false}) {
        // Set before the scenes are opened, because they make their calls as they are set up.
        game.isAdActive = adsActive;
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << each.scene << " " << each.variant
                                            << (adsActive ? " with ads" : " without ads"));
            // One Player serves all rows, so the calls of the scene before have to be dropped
            // first.
            player.forgetEvents();
            // Before the banner strip's first check, which calls showAd or hideAd on its own.
            player.open(each.scene, each.variant);
            EXPECT_EQ(adCalls(player), adsActive ? each.withAds : each.withoutAds);
        }
    }
}

}  // namespace
}  // namespace mirabun
