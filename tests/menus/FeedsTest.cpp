/*
 * Plays the game against a test server and checks the pop-ups that its JSON feeds fill: the
 * poster, the list of games and the advert for a new game. The fixture serves feeds and pictures,
 * starts each player on the same data folder, so that cache and settings carry over, and lets
 * downloads and the worker finish before the screen is examined. Picture numbers decide the colour
 * and the link, by which a test tells what is shown or opened. The later tests serve malformed,
 * failing or absent answers, which must leave the title playable.
 */
#include "engine/Files.h"
#include "engine/Json.h"
#include "shell/ActivityCalls.h"
#include "shell/BuildSettings.h"
#include "support/FeedServer.h"
#include "support/Pictures.h"
#include "support/Playthrough.h"
#include "support/Tampering.h"
#include "support/Waiting.h"

namespace mirabun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kPosterFeed = "/webservice/api/banner/47";
const std::string kListFeed = "/webservice/api/moregames/47";
const std::string kNewGameFeed = "/webservice/api/singlegame/47";
constexpr Vec2 kMiddle{384, 512};

Pixel colour(int number) {
    // Numbers up to 25 keep their own shade of red: 25 gives 250, while 26 would wrap round to 4.
    return {static_cast<uint8_t>(number * 10), 200, 40, 255};
}

std::string link(int number) {
    return numbered("market://game", number);
}

std::string entry(const std::string& picture, const std::string& link,
                  const std::string& name = "") {
    // The one picture stands in every picture field, so an entry fits whichever feed it is put
    // into. Nothing is escaped, so the texts must hold no quotes or backslashes.
    return R"({"icon": ")" + picture + R"(", "bannerportrait": ")" + picture +
           R"(", "bannerlandscape": ")" + picture + R"(", "ituneslink": ")" + link +
           R"(", "appname": ")" + name + R"("})";
}

class Feeds : public testing::Test {
protected:
    // The game is started anew, on the same writable folder.
    Player& launch(Size size = DriverOptions{}.size) {
        DriverOptions options = server.options(data.path());
        options.size = size;
        screen = Rect::between({}, size.corner());
        // emplace destroys the previous player before it builds the next, so two games never run
        // on the folder at once.
        return player.emplace(options);
    }

    std::string picture(int number) {
        return server.servePicture(numbered("/", number), colour(number));
    }

    // Slot n shows picture n + offset; an earlier entry in each is there to be passed over.
    void servePosters(int offset = 0) {
        std::string slots;
        // With an offset of 10, slot 1 offers picture /11 while the cache may still hold /1 for
        // it.
        for (int slot = 1; slot <= 5; ++slot) {
            slots += numbered(slot == 1 ? "\"banner" : ", \"banner", slot, "\": [") +
                     entry("", "") + "," + entry(picture(slot + offset), link(slot + offset)) + "]";
        }
        server.serve(kPosterFeed, "{" + slots + "}");
    }

    void serveList(int count) {
        std::string entries;
        for (int i = 0; i < count; ++i) {
            // Only the first 16 entries have a picture, which keeps the colours distinct however
            // long the list is. The %s%n must come out as plain text, which it would not if a name
            // were used as a format string.
            entries += (i == 0 ? "" : ",") +
                       entry(i < 16 ? picture(i) : "", link(i), numbered("%s%n Game ", i));
        }
        server.serve(kListFeed, R"({"moregame": [)" + entries + "]}");
    }

    // On the virtual clock a slow answer would come hours late. Pictures are unpacked as well.
    void awaitResponses(double thenSeconds = 1) {
        const auto isWaiting = [] { return http().isWaiting() || worker().isBusy(); };
        // An answer is taken up in a frame and may start more work, as a feed does when its
        // pictures are fetched next. The wait is therefore repeated until a frame leaves nothing
        // pending.
        do {
            waitUntil([&] { return !isWaiting(); }, "the responses");
            player->wait(kFrameSeconds);
        } while (isWaiting());
        // The default second lets a pop-up come to rest. Tests pass 0.4 to stop while the poster
        // is still dropping in, and 0 to stay within a fade.
        player->wait(thenSeconds);
    }

    // Every slot has been shown and closed, so each has a poster in the cache.
    void closeEverySlot() {
        // Closing a poster moves on to the next slot, so after five launches slot 1 is due again.
        // That is why the callers go on with webPoster1.png.
        servePosters();
        for (int slot = 1; slot <= 5; ++slot) {
            launch();
            awaitResponses();
            closePopup();
        }
    }

    // The pop-up lies in the middle of the screen over a dimming that covers it all, and the whole
    // of its close button is in sight.
    void expectInSight(const std::string& popup) {
        player->snap();
        // A box lies wholly on the screen if cutting it to the screen leaves it unchanged.
        const auto isInSight = [&](const Rect& box) { return screen.overlap(box) == box; };
        const Rect box = player->find(popup).box;
        EXPECT_TRUE(isInSight(box)) << popup;
        EXPECT_LT((box.centre() - screen.centre()).length(), 1) << popup;
        EXPECT_TRUE(isInSight(player->find("web_close").drawn)) << popup;
        // The test is the other way round here: the dimming may reach beyond the screen but must
        // leave none of it bare.
        EXPECT_EQ(screen.overlap(player->find("black_screen").box), screen) << popup;
    }

    void closePopup() {
        player->tapOn("web_close");
        player->wait(1.1);
    }

    // Opens the quit dialog, refuses it and goes on to the chooser, which works only if nothing
    // unseen still takes the title's input. It needs the title to be up and leaves the game on
    // LevelSelect.
    void expectPlayable() {
        player->waitForInput();
        player->back();
        player->tapOn("BT_No.png");
        player->waitForInput();
        player->tapOn("play.png");
        player->waitForScene("LevelSelect");
    }

    // The player uses the server and the folder, so it is declared after them and destroyed before
    // them.
    FeedServer server;
    TemporaryFolder data;
    std::optional<Player> player;
    Rect screen;
};

TEST_F(Feeds, ThePosterGoesThroughItsFiveSlotsAndThenComesFromTheCache) {
    servePosters();
    for (const int slot : {1, 2, 3, 4, 5, 1}) {
        launch();
        awaitResponses();
        EXPECT_EQ(player->pixelAt(kMiddle), colour(slot));
        // A tap on the corner, beside the poster, must not close it: the next tap still has to
        // open its link.
        player->tap({5, 5});
        player->tap(kMiddle);
        closePopup();
        EXPECT_FALSE(player->sees("web_poster"));
        EXPECT_THAT(storeLinks(*player), ElementsAre(link(slot)));
        // The sixth launch returns to slot 1 and still finds a single request for its picture, so
        // that poster came from the cache.
        EXPECT_EQ(server.requests(numbered("/", slot)), 1);
    }
    EXPECT_FALSE(player->input()) << "the intro is still to come";
}

TEST_F(Feeds, NoFrameWaitsForAPosterToBeUnpackedOrKeptWhetherDownloadedOrCached) {
    servePosters();
    // With the picture held back the title gets as far as taking input, so a later stall would
    // show.
    server.hold("/1");
    launch().waitForInput();
    const std::filesystem::path kept = data.path() / "webPoster1.png";
    {
        // The download ends while the worker is held, so the poster can only wait to be unpacked.
        HeldWorker held;
        server.release("/1");
        waitUntil([] { return !http().isWaiting(); }, "the poster");
        player->wait(2);
        EXPECT_FALSE(player->sees("web_poster"));
        EXPECT_TRUE(player->input()) << "the title plays on";
        held.letGo();
        // One frame takes up the unpacked picture. The next block holds the worker again before
        // the poster has settled, so this time it is the saving that has to wait.
        player->wait(kFrameSeconds);
    }
    {
        HeldWorker held;
        player->wait(2);
        EXPECT_EQ(player->pixelAt(kMiddle), colour(1));
        EXPECT_FALSE(std::filesystem::exists(kept)) << "the poster is kept on the worker";
        held.letGo();
        awaitResponses();
        EXPECT_TRUE(std::filesystem::exists(kept));
    }
    closePopup();
    // The final screen takes its poster from the cached file, which has to be unpacked as well, so
    // nothing may appear while the worker is held.
    HeldWorker held;
    player->open("LastScreen");
    player->wait(2);
    EXPECT_FALSE(player->sees("web_poster"));
    held.letGo();
    awaitResponses();
    EXPECT_EQ(player->pixelAt(kMiddle), colour(1));
}

TEST_F(Feeds, TheTitleAlternatesBetweenPosterAndInterstitial) {
    servePosters();
    launch();
    for (const bool poster : {true, false, true}) {
        awaitResponses();
        // Long enough for an interstitial to have been asked for if this visit is to have one.
        player->wait(16);
        ASSERT_EQ(player->sees("web_poster"), poster);
        EXPECT_NE(player->input(), poster);
        EXPECT_THAT(player->named("java"), Contains("loadChartboost").Times(poster ? 0 : 1));
        if (poster) {
            player->snap();
            closePopup();
        }
        expectPlayable();
        player->waitForInput();
        // Cleared before the return to the title, as the next round counts only the loadChartboost
        // calls of its own visit.
        player->forgetEvents();
        player->back();
    }
}

TEST_F(Feeds, TheFinalScreenShowsTheLastPosterFromTheCacheIfItCanBeRead) {
    servePosters();
    launch();
    awaitResponses();
    closePopup();
    player->open("LastScreen");
    player->wait(2);
    EXPECT_EQ(player->pixelAt(kMiddle), colour(1));
    // On the final screen the poster is only looked at: a tap opens no link and does not close it.
    player->tap(kMiddle);
    EXPECT_THAT(storeLinks(*player), IsEmpty());
    EXPECT_FALSE(player->input());
    closePopup();
    EXPECT_TRUE(player->input());

    const std::filesystem::path poster = data.path() / "webPoster1.png";
    const std::string kept = readFile(poster, kMostPictureFileBytes).value();
    std::vector<Tampering> cases{{"damaged", [](const auto& file) { writeFile(file, "damaged"); }}};
    std::ranges::copy(unusableFiles(kept, kMostPictureFileBytes + 1), std::back_inserter(cases));
    // The cases below keep references to these bytes, so the copies need a name and must live
    // until the last case has run.
    const std::vector<Damage> damaged = damagedCopies(kept);
    for (const auto& [what, bytes] : damaged) {
        cases.push_back({what, [&bytes](const auto& file) { writeFile(file, bytes); }});
    }
    for (const auto& [what, leave] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(poster);
        leave(poster);
        player->open("LastScreen");
        player->wait(0.9);
        EXPECT_TRUE(player->input());
        // Without a poster to show, not even the dimming may come up.
        EXPECT_FALSE(player->sees("black_screen"));
    }
}

TEST_F(Feeds, TheFinalScreensButtonsActOnlyWhileNoPosterCoversThem) {
    servePosters();
    launch();
    awaitResponses();
    closePopup();
    player->open("LastScreen");
    // Pressed just before the cached poster opens, Rate is still pulsing when it does.
    player->wait(0.7);
    player->tapOn("BT_Rate");
    player->wait(1);
    EXPECT_TRUE(player->sees("web_poster"));
    // Rate acts after its pulse and not when pressed. By then the poster covers it, so the press
    // comes to nothing.
    EXPECT_THAT(storeLinks(*player), IsEmpty());

    closePopup();
    player->tapOn("BT_Rate");
    player->wait(0.5);
    player->tapOn("BT_Level_MoreApps");
    player->wait(0.5);
    // No list was served, so the second button falls back to the publisher's search.
    EXPECT_THAT(storeLinks(*player),
                ElementsAre(buildSettings.appStoreLink, buildSettings.publisherSearchLink));
}

TEST_F(Feeds, TheHiddenListFailingUnderThePosterLeavesTheTitleCovered) {
    servePosters();
    // Redirected to itself, the list's feed fails once it is let through.
    server.redirect(kListFeed, server.url(kListFeed));
    server.hold(kListFeed);
    launch();
    player->waitUntil([&] { return player->sees("web_poster"); }, "the poster");
    // The failure arrives while the poster is up. Dealing with it must not hand the title its
    // input back from underneath.
    server.release(kListFeed);
    awaitResponses();
    player->wait(16);
    EXPECT_TRUE(player->sees("web_poster"));
    EXPECT_FALSE(player->input());
    closePopup();
    EXPECT_TRUE(player->input());
}

TEST_F(Feeds, ThePosterAndTheListLieInTheMiddleOfEveryScreenWithTheirCloseButtons) {
    servePosters();
    serveList(16);
    for (const Size size : {Size{900, 800}, Size{1280, 720}, Size{2400, 1080}, Size{768, 1024},
                            Size{720, 1600}, Size{1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // Each launch moves on by a slot. There are six sizes for five slots, so the last one
        // shows slot 1 again, from the cache.
        launch(size);
        awaitResponses();
        expectInSight("web_poster");
        closePopup();
        EXPECT_FALSE(player->sees("web_poster"));
        player->waitForInput();
        player->tapOn("BT_Level_MoreApps");
        player->wait(1);
        expectInSight("web_moregameAlert");
        closePopup();
        EXPECT_FALSE(player->sees("web_moregameAlert"));
        expectPlayable();
    }
}

TEST_F(Feeds, ADownloadThatIsNoWholePictureIsNotShownNorKeptNorPairedWithTheOldPoster) {
    closeEverySlot();
    const std::filesystem::path cache = data.path() / "webPoster1.png";
    // The bytes kept for slot 1, showing picture 1, against which the cache is compared after each
    // bad download.
    const std::optional<std::string> cached = readFile(cache, kMostPictureFileBytes);
    std::vector<Damage> downloads{{"no picture", "no picture"}};
    for (const Encoding encoding : {Encoding::Png, Encoding::Jpeg, Encoding::ProgressiveJpeg}) {
        std::ranges::copy(damagedCopies(encodeDetailed(colour(11), 64, 64, encoding)),
                          std::back_inserter(downloads));
    }
    for (const auto& [what, bytes] : downloads) {
        SCOPED_TRACE(what);
        servePosters(10);
        // This has to follow servePosters, as it replaces the whole picture that was just served
        // under the same path.
        server.serve("/11", bytes);
        launch();
        awaitResponses();
        EXPECT_FALSE(player->sees("web_poster"));
        EXPECT_EQ(readFile(cache, kMostPictureFileBytes), cached);
        expectPlayable();
    }

    // The bad downloads did not use up the turn of slot 1, so it shows picture 11 as soon as that
    // is served whole.
    servePosters(10);
    launch();
    awaitResponses();
    EXPECT_EQ(player->pixelAt(kMiddle), colour(11));
}

TEST_F(Feeds, ANewPosterThatIsNotKeptIsFetchedAgainAndOpensItsOwnLink) {
    closeEverySlot();
    const std::filesystem::path inTheWay = data.path() / "webPoster1.png";
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a quit during its drop-in", [&] { awaitResponses(0.4); }},
        {"a save that fails",
         [&] {
             // A folder of the same name makes the save fail, as no file can be written over it.
             std::filesystem::remove(inTheWay);
             std::filesystem::create_directory(inTheWay);
             awaitResponses();
         }},
    };
    int offset = 0;
    for (const auto& [what, showWithoutKeeping] : ways) {
        SCOPED_TRACE(what);
        // No poster is closed in this test, so slot 1 stays due from round to round, and each
        // round needs a new picture for it: 11, then 21.
        offset += 10;
        servePosters(offset);
        launch();
        showWithoutKeeping();
        player->tapOn("web_poster");
        EXPECT_THAT(storeLinks(*player), ElementsAre(link(1 + offset)));
        // Takes away the old picture or the empty folder, whichever is there, so that the launch
        // below can save.
        std::filesystem::remove(inTheWay);

        launch();
        awaitResponses();
        EXPECT_EQ(player->pixelAt(kMiddle), colour(1 + offset));
        // One request by the launch that did not keep the picture and one by this launch, which
        // must not take it for kept.
        EXPECT_EQ(server.requests(numbered("/", 1 + offset)), 2);
    }
}

// The slot's old poster is still in the cache, and must not stand in for the new one.
TEST_F(Feeds, TheFinalScreenShowsNoOldPosterInPlaceOfANewOneThatWasNotKept) {
    closeEverySlot();
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> ways[] = {
        {"a disk that is all but full",
         [&] {
             // Too large to be kept, unlike the feed and the settings.
             server.serveBytes("/11", encodeDetailed(colour(11), 256, 256, Encoding::Png));
             // The limit lasts as long as the returned pointer, which is until the end of the
             // round. A shared_ptr<void> made from a typed one still destroys the real object.
             return std::make_shared<FileSizeLimit>(16 << 10);
         }},
        {"a link that opens nothing",
         [&] {
             // The first round closed slot 1, so slot 2 is due and is the only one offered.
             server.serve(kPosterFeed,
                          R"({"banner2": [)" + entry(picture(12), "file:///etc/passwd") + "]}");
             return nullptr;
         }},
    };
    for (const auto& [what, withhold] : ways) {
        SCOPED_TRACE(what);
        servePosters(10);
        // Comes after servePosters, since both ways replace something that it has served.
        const std::shared_ptr<void> withheld = withhold();
        launch();
        awaitResponses();
        EXPECT_TRUE(player->sees("web_poster")) << "the new poster is shown";
        closePopup();
        player->open("Salad_Level4");
        player->playTo("LastScreen");
        awaitResponses();
        EXPECT_FALSE(player->sees("web_poster"));
        EXPECT_TRUE(player->input());
    }
}

TEST_F(Feeds, APosterClosedWhileItIsBeingKeptIsShownOnTheFinalScreenOnceItIsKept) {
    servePosters();
    launch();
    // Stops while the poster is dropping in, before its saving has begun, so that the worker can
    // be held in time.
    awaitResponses(0.4);
    {
        HeldWorker held;
        player->wait(1);
        // Closing the poster must not cancel the saving that still waits on the worker.
        closePopup();
        EXPECT_FALSE(std::filesystem::exists(data.path() / "webPoster1.png")) << "not yet kept";
        held.letGo();
    }
    awaitResponses();
    player->open("LastScreen");
    player->wait(2);
    EXPECT_EQ(player->pixelAt(kMiddle), colour(1));
}

TEST_F(Feeds, ALatePosterCoversTheQuitDialogWhichStillAnswersAfterwards) {
    servePosters();
    server.hold("/1");
    launch().waitForInput();
    player->back();
    server.release("/1");
    awaitResponses();
    player->tapOn("BT_YES");
    closePopup();
    // The tap on BT_YES landed on the poster that covers the dialog, so the game has not been
    // asked to end.
    EXPECT_THAT(player->named("end"), IsEmpty());
    // The poster is gone, but the dialog below it is still open and keeps the title from taking
    // input.
    EXPECT_FALSE(player->input());
    player->tapOn("BT_No.png");
    expectPlayable();
}

TEST_F(Feeds, PicturesThatArriveAfterTheTitleHasGoneChangeNothing) {
    servePosters(20);
    serveList(16);
    // One picture of the poster and one of the list are held, so the title is left while both
    // downloads are under way.
    server.hold("/21");
    server.hold("/3");
    launch();
    expectPlayable();
    player->startRecipe(Recipe::Salad);
    const auto modes = [] { return std::pair(game.AlertIndex, game.AlertIndex_MoreGame); };
    const auto modesBefore = modes();
    server.release("/21");
    server.release("/3");
    awaitResponses();
    EXPECT_EQ(modes(), modesBefore);
    // The list fetches its pictures one after another, so a request for /4 would mean that the
    // arrival of /3 had set off the next.
    EXPECT_EQ(server.requests("/4"), 0);
    // The late poster must not leave its link in the settings either.
    EXPECT_EQ(settings().getString("webPosterGameLink1"), "");
    EXPECT_FALSE(player->sees("S_screen1_pan")) << "the first step waits for the board";
}

// The hidden list and the advert of the title answer while it fades out: nothing fetches their
// pictures, and the chooser opens as ever.
TEST_F(Feeds, FeedsThatAnswerWhileTheTitleFadesOutFetchNoPicture) {
    serveList(16);
    server.serve(kNewGameFeed, R"({"singlegame": [)" + entry(picture(20), link(20)) + "]}");
    server.hold(kListFeed);
    server.hold(kNewGameFeed);
    launch().waitForInput();
    player->tapOn("play.png");
    // The scene already goes by its new name while the fade runs, which gives the moment to let
    // the answers through.
    player->waitUntil([&] { return player->scene() == "LevelSelect"; }, "the fade to the chooser");
    server.release(kListFeed);
    server.release(kNewGameFeed);
    awaitResponses(0);
    // Had the fade ended first, the checks below would pass without having tried an answer that
    // arrives during it.
    ASSERT_TRUE(director().isChanging()) << "the answers came after the fade";
    player->waitForScene("LevelSelect");
    awaitResponses();
    EXPECT_EQ(server.requests("/0"), 0);
    EXPECT_EQ(server.requests("/20"), 0);
    player->waitForInput();
    EXPECT_FALSE(player->sees("web_"));
}

TEST_F(Feeds, TheListFillsScrollsAndOpensALink) {
    serveList(150);
    // Of the 16 pictures only the last is withheld, which is enough to keep the list from opening.
    server.hold("/15");
    launch().waitForInput();
    player->tapOn("BT_Level_MoreApps");
    EXPECT_THAT(storeLinks(*player), ElementsAre(buildSettings.publisherSearchLink))
        << "an icon is missing";
    server.release("/15");
    awaitResponses();

    player->tapOn("BT_Level_MoreApps");
    player->wait(1);
    player->snap();
    EXPECT_EQ(player->pixelAt(player->seen("web_icon")[5].box.centre()), colour(5));
    EXPECT_THAT(player->nodes(), Contains(testing::Field(&NodeInfo::text, "%s%n Game 5")));
    // This is the box of game 15, the last with a picture, as the link that a tap on it opens
    // below shows.
    const Vec2 lastBox = player->centreOf("game_box1");
    // Both ends lie at x = 384 - 100 = 284, so this is a straight drag of 300 along y.
    player->drag(kMiddle - Vec2{100, 0}, kMiddle + Vec2{-100, 300});
    player->wait(2);
    // The drag covers 300 but the list comes to rest only 104 from where it began, so it stops at
    // its end, and the 150 entries served do not make it longer.
    EXPECT_NEAR(player->centreOf("game_box1").y - lastBox.y, 104, 1);
    player->tapOn("game_box1");
    EXPECT_THAT(storeLinks(*player), ElementsAre(buildSettings.publisherSearchLink, link(15)));
    closePopup();
    EXPECT_TRUE(player->input());

    player->open("Salad_Level3");
    player->waitForInput();
    player->tapOn("BT_Level_MoreApps");
    player->wait(1);
    EXPECT_FALSE(player->input());
    EXPECT_EQ(player->pixelAt(player->seen("web_icon")[5].box.centre()), colour(5));
    closePopup();
    EXPECT_TRUE(player->input());
    // The list opened from the level shows the same icon without another download.
    EXPECT_EQ(server.requests("/5"), 1);
}

TEST_F(Feeds, AGamesNameIsDrawnWithinItsOwnBox) {
    // What the name of the first game leaves of the second box and of the third, below it.
    const auto neighbours = [&](const std::string& name) {
        std::string entries = entry(picture(0), link(0), name);
        for (int i = 1; i < 16; ++i) {
            entries += "," + entry(picture(i), link(i), numbered("Game ", i));
        }
        server.serve(kListFeed, R"({"moregame": [)" + entries + "]}");
        launch().waitForInput();
        player->tapOn("BT_Level_MoreApps");
        awaitResponses();
        player->snap();
        const Image shot = player->screenshot();
        std::vector<Pixel> pixels;
        for (const NodeInfo& box : player->seen("game_box")) {
            // The condition picks the boxes as well as the rows: only those with tag 1 or 2 add
            // pixels, so the box of the tested name itself is left out.
            for (int y = box.box.low().y; box.tag > 0 && box.tag < 3 && y < box.box.high().y; ++y) {
                for (int x = box.box.low().x; x < box.box.high().x; ++x) {
                    pixels.push_back(shot.at(x, y));
                }
            }
        }
        return pixels;
    };
    // Combining accents add no width but can pile up far above their letter, so this name would
    // reach into other boxes if it were not cut to its own.
    std::string accents = "e";
    for (int i = 0; i < 80; ++i) {
        accents += "\u0301";
    }
    const std::vector<Pixel> plain = neighbours("e");
    // Two empty lists would be equal as well, so the boxes must have been found for the comparison
    // to mean anything.
    EXPECT_FALSE(plain.empty());
    EXPECT_TRUE(neighbours(accents) == plain);
}

TEST_F(Feeds, TheNewGameAdvertShowsTheLastEntryAndIsFetchedOnce) {
    server.serve(kNewGameFeed, R"({"singlegame": [)" + entry(picture(1), link(1)) + "," +
                                   entry(picture(2), link(2)) + "]}");
    launch();
    for (int visit = 0; visit < 2; ++visit) {
        awaitResponses();
        player->waitForInput();
        player->snap();
        EXPECT_EQ(player->pixelAt(player->centreOf("web_new_game_icon")), colour(2));
        player->tapOn("web_New_Game_Frame");
        player->wait(0.5);
        // Opens the title again within the same launch. The advert has to come back there without
        // a second request for its feed.
        player->open("Splash");
    }
    EXPECT_THAT(storeLinks(*player), ElementsAre(link(2), link(2)));
    EXPECT_EQ(server.requests(kNewGameFeed), 1);
}

TEST_F(Feeds, AnIconHoldsNoMoreThanTwiceItsLargestShownSize) {
    // The limit lies exactly here: a picture of 512 by 512 is taken and one of 513 by 513 is
    // refused, by the advert and the list alike.
    for (const auto& [side, held] : {std::pair(512, true), std::pair(513, false)}) {
        SCOPED_TRACE(side);
        const std::string icon = server.serveBytes("/icon", encodePicture(colour(1), side, side));
        std::string list;
        for (int i = 0; i < CallCount; ++i) {
            list += (i == 0 ? "" : ",") + entry(icon, link(i));
        }
        server.serve(kListFeed, R"({"moregame": [)" + list + "]}");
        server.serve(kNewGameFeed, R"({"singlegame": [)" + entry(icon, link(1)) + "]}");
        launch();
        awaitResponses();
        player->waitForInput();
        EXPECT_EQ(player->sees("web_New_Game_Frame"), held);
        player->tapOn("BT_Level_MoreApps");
        player->wait(1);
        EXPECT_EQ(player->sees("web_icon"), held);
        // The tap opens either the list or the store, so a link is recorded exactly when the icons
        // were refused.
        EXPECT_EQ(storeLinks(*player).empty(), held) << "the store's search opens instead";
    }
}

TEST_F(Feeds, AnUnsafeLinkIsNotOpenedNorKept) {
    // The first link has a scheme that must not be opened. The second starts like a good one but
    // is 100,009 characters long.
    for (const std::string& unsafe :
         {std::string("file:///etc/passwd"), "market://" + std::string(100'000, 'x')}) {
        SCOPED_TRACE(unsafe.substr(0, 20));
        server.serve(kPosterFeed, R"({"banner1": [)" + entry(picture(1), unsafe) + "]}");
        launch();
        awaitResponses();
        player->tapOn("web_poster");
        // The sound shows that the tap did reach the poster, so the lack of a link is not due to a
        // miss.
        EXPECT_EQ(player->timesHeard("button.mp3"), 1);
        EXPECT_THAT(storeLinks(*player), IsEmpty());
        // This launch starts from what the last one stored, and must find nothing there to report
        // as damaged.
        launch();
        EXPECT_THAT(player->named("log"), Not(Contains(HasSubstr("damaged"))));
    }
}

TEST_F(Feeds, OnlineTheStripShowsTheNetworksBannerWhileThereIsOne) {
    launch().open("LevelSelect");
    player->wait(0.2);
    EXPECT_FALSE(player->sees("banner_ad_"));
    EXPECT_EQ(player->named("java").back(), "showAd");
    // The activity reports that the network's banner is gone; the game then shows its own strip
    // and answers with hideAd.
    from_activity::HideBannerAd();
    player->wait(0.1);
    EXPECT_TRUE(player->sees("banner_ad_"));
    EXPECT_EQ(player->named("java").back(), "hideAd");
}

// Gives one body to all three feeds, so that a bad answer is tried on the poster, the list and the
// advert in a single launch.
class BadService : public Feeds {
protected:
    void serveEverywhere(const std::string& body, int status = 200) {
        for (const std::string& feed : {kPosterFeed, kListFeed, kNewGameFeed}) {
            server.serve(feed, body, status);
        }
    }

    static std::string everyArray(const std::string& value) {
        // Each feed looks for its own member and passes over the other two, so the same object is
        // a sound answer for all of them.
        return R"({"banner1": )" + value + R"(, "moregame": )" + value + R"(, "singlegame": )" +
               value + "}";
    }

    void expectNoAdverts() {
        player->waitForInput();
        // The names of the poster, the list and the advert all begin with web_, so this one check
        // covers them. The call after it leaves the title.
        EXPECT_FALSE(player->sees("web_"));
        expectPlayable();
    }
};

TEST_F(BadService, WhatIsNoFeedOrNoPictureLeavesTheGamePlayable) {
    const std::string good = everyArray("[" + entry(picture(1), link(1)) + "]");
    server.serve("/text", "no picture");
    // Larger than any screen's poster, but small enough for a texture.
    constexpr int kHuge = kMaxImageSide;
    // Names the served bytes in a feed that is otherwise sound, so only the picture can be what is
    // refused.
    const auto served = [&](const std::string& path, const std::string& bytes) {
        return everyArray("[" + entry(server.serveBytes(path, bytes), link(1)) + "]");
    };
    // Where there is a limit, the body goes just past it: kMostDepth arrays inside an object are
    // one level too many, and a name of kMostBytes leaves no room for the rest. Removing the first
    // brace of the good feed joins its members to the deep one, so the depth alone is at fault.
    // One broken entry spoils the feed even beside a sound one.
    const std::pair<const char*, std::string> bodies[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 1)},
        {"an error page", "<html>Bad gateway</html>"},
        {"nested without end", std::string(1 << 20, '[')},
        {"nested deeper than any feed", R"({"deep": )" + std::string(json::kMostDepth, '[') +
                                            std::string(json::kMostDepth, ']') + "," +
                                            good.substr(1)},
        {"longer than any feed",
         everyArray("[" + entry(picture(1), link(1), std::string(json::kMostBytes, 'x')) + "]")},
        {"no object", "[1, 2]"},
        {"no arrays", everyArray("7")},
        {"no entries", everyArray("[]")},
        {"entries that are no objects", everyArray("[null]")},
        {"a missing member", everyArray("[" + entry(picture(1), link(1)) + R"(, {"icon": "x"}])")},
        {"a number for a text",
         everyArray(R"([{"icon": 1, "bannerportrait": 1, "ituneslink": 1, "appname": 1}])")},
        {"no picture", everyArray("[" + entry(server.url("/text"), link(1)) + "]")},
        {"a picture over plain HTTP",
         everyArray("[" + entry(server.plainUrl("/1"), link(1)) + "]")},
        {"a number beyond the exponent's range",
         R"({"banner1": [], "a": 0.00000000000000000001e-2147483639})"},
        {"a damaged GIF", served("/gif", damagedGif())},
        {"an SVG", served("/svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                  R"(<rect width="8" height="8" fill="red"/></svg>)")},
        {"an XPM",
         served("/xpm", "/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};")},
        {"a huge picture", served("/huge", encodePicture(colour(1), kHuge, kHuge))},
        {"a huge PNG with a chunk before its header",
         served("/chunk", encodePicture(colour(1), kHuge, kHuge, Encoding::PngWithChunkFirst))},
        {"a huge JPEG with a fill byte before its frame",
         served("/fill", encodePicture(colour(1), kHuge, kHuge, Encoding::JpegWithFill))},
        {"a JPEG that repeats its last scan",
         served("/scans", withLastScanRepeated(
                              encodePicture(colour(1), 64, 64, Encoding::ProgressiveJpeg), 10000))},
        {"a huge arithmetic-coded JPEG",
         served("/arithmetic", encodePicture(colour(1), kHuge, kHuge, Encoding::ArithmeticJpeg))},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        serveEverywhere(body);
        launch();
        awaitResponses();
        expectNoAdverts();
    }
}

TEST_F(BadService, AFailedPlainOrJunkAnswerKeepsTheStoredFeedsAndShowsNothing) {
    const std::string good = everyArray("[" + entry(picture(1), link(1)) + "]");
    serveEverywhere(good);
    launch();
    awaitResponses();
    // A file that cannot be read is noted as an empty optional, so a feed that vanishes counts as
    // a change too.
    const auto stored = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const char* name : {"bannerFile.json", "moregame.json", "singlegame.json"}) {
            files[name] = readFile(data.path() / name, kMostBodyBytes);
        }
        return files;
    };
    const auto before = stored();
    // Makes sure that the good feed was stored byte for byte; otherwise two sets of missing files
    // could pass for unchanged.
    ASSERT_EQ(before.at("bannerFile.json"), good);

    // These only change the server when called, so each answer is set up just before the launch
    // that meets it.
    std::vector<std::pair<const char*, std::function<void()>>> answers = {
        {"a bad gateway's page", [&] { serveEverywhere("<html>Bad gateway</html>", 502); }},
        {"a feed that is not found", [&] { serveEverywhere(good, 404); }},
        {"a feed from a failing server", [&] { serveEverywhere(good, 500); }},
        {"a picture that is not found",
         [&] {
             serveEverywhere(good);
             server.serve("/1", encodePicture(colour(1), 64, 64), 404);
         }},
        {"feeds redirected to plain HTTP",
         [&] {
             for (const std::string& feed : {kPosterFeed, kListFeed, kNewGameFeed}) {
                 server.serve("/plain" + feed, good);
                 server.redirect(feed, server.plainUrl("/plain" + feed));
             }
         }},
    };
    const std::pair<const char*, std::string> junk[] = {
        {"an error page", "<html><body>Service unavailable</body></html>"},
        {"a feed cut short", good.substr(0, good.size() / 2)},
        {"an error", R"({"error": "maintenance"})"},
        {"an array", "[" + entry(picture(1), link(1)) + "]"},
        {"entries without their fields", everyArray(R"([{"name": "x"}])")},
        {"fields that are no texts",
         everyArray(R"([{"icon": [], "bannerportrait": {}, "ituneslink": null, "appname": 1}])")},
        {"nothing", ""},
        {"a feed with a NUL byte after it", good + std::string(1, '\0') + "<html>"},
        {"a feed longer than any",
         everyArray("[" + entry(picture(1), link(1), std::string(json::kMostBytes, 'x')) + "]")},
    };
    // Before the redirect, which stays.
    for (const auto& [what, body] : junk) {
        // The redirect is the last element, so inserting at end() - 1 keeps it last and the junk
        // in its listed order. The body is copied into the function, which is called only later.
        answers.emplace(answers.end() - 1, what, [&, body] { serveEverywhere(body); });
    }
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        answer();
        launch();
        awaitResponses();
        expectNoAdverts();
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(BadService, SoDoAStrangerAFolderThatCannotBeWrittenAndSilence) {
    serveEverywhere(everyArray("[" + entry(picture(1), link(1)) + "]"));
    // These options are not made by the server, and all three requests of this game fail, one log
    // line for each feed.
    player.emplace(DriverOptions{.feeds = server.url()});
    awaitResponses();
    EXPECT_THAT(player->named("log"),
                Contains("onHttpRequestCompleted - Response failed").Times(3));
    expectNoAdverts();

    // /dev/null is a device and no folder, so nothing can be created below it and no answer can be
    // stored.
    player.emplace(server.options("/dev/null/data"));
    awaitResponses();
    expectNoAdverts();

    // These are never released, so the title has to become playable while its requests are still
    // open. Waiting for the responses here would not end.
    for (const std::string& feed : {kPosterFeed, kListFeed, kNewGameFeed}) {
        server.hold(feed);
    }
    launch();
    expectNoAdverts();
}

}  // namespace
}  // namespace mirabun
