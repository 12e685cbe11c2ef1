/*
 * Runs the HTTP client against a local feed server and checks what it follows, refuses and gives
 * up on, and which links isSafeLink accepts. Each fetch makes a client from the fixture's current
 * options, so a test changes the options and fetches again. To show that a client can be dropped
 * during a name look-up, getaddrinfo is replaced for the whole program: one host blocks on a
 * shared, locked state, and other names go on to the system.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include "support/FeedServer.h"
#include "support/Waiting.h"

namespace {

// Name look-ups of this host hang, as they do when the name server drops the question, until they
// are let go or a few seconds have passed.
constexpr std::string_view kHangingHost = "hanging.test";

struct HangingLookUps {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int ended = 0;
    bool letGo = false;

    std::pair<int, int> startedAndEnded() {
        const std::scoped_lock lock(mutex);
        // Both counts are read under one lock, so they belong to the same moment.
        return {started, ended};
    }

    // Waits until all have ended.
    void release() {
        std::unique_lock lock(mutex);
        letGo = true;
        changed.notify_all();
        // With nothing started this returns at once. letGo stays set afterwards, so later look-ups
        // of the host no longer hang.
        changed.wait(lock, [this] { return ended == started; });
    }
};

// Never destroyed, for a look-up may outlast the test that began it.
HangingLookUps& hangingLookUps() {
    static auto* lookUps = new HangingLookUps;
    return *lookUps;
}

}  // namespace

// Stands in for the system's look-up, which the HTTP client's library calls.
extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* name,
                                                                  const char* service,
                                                                  const addrinfo* hints,
                                                                  addrinfo** found) {
    if (name && name == kHangingHost) {
        HangingLookUps& lookUps = hangingLookUps();
        std::unique_lock lock(lookUps.mutex);
        ++lookUps.started;
        // Waiting gives up the mutex, so the test can read the counts and call release meanwhile.
        // Let go or timed out, the look-up ends the same way, and the notice after counting it is
        // what wakes release.
        lookUps.changed.wait_for(lock, std::chrono::seconds(5), [&] { return lookUps.letGo; });
        ++lookUps.ended;
        lookUps.changed.notify_all();
        return EAI_AGAIN;
    }
    using LookUp = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT finds the next definition after this one; a plain call by name would come back
    // here without end.
    static const auto system = reinterpret_cast<LookUp>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(name, service, hints, found);
}

namespace mirabun {
namespace {

class Http : public testing::Test {
protected:
    // The answer arrives in two steps: the transfer ends in the background, then deliver runs the
    // completion on this thread. The check between them fails if a completion runs early, and
    // value() throws if none ran at all.
    HttpResponse fetch(const std::string& url) const {
        HttpClient client(options);
        std::optional<HttpResponse> result;
        client.get(url, [&](const HttpResponse& response) { result = response; });
        waitUntil([&] { return !client.isWaiting(); }, "the response");
        EXPECT_FALSE(result) << "completions wait for the main loop";
        client.deliver();
        return result.value();
    }

    FeedServer server;
    // Taken from the server, which must therefore be declared, and so built, before it.
    HttpOptions options = server.options().http;
};

TEST_F(Http, FollowsARedirectAndHandsOverTheBodyOfAGoodAnswerOnly) {
    server.serve("/page", "here");
    server.serve("/old", "moved");
    server.redirect("/old", server.url("/page"));
    const HttpResponse response = fetch(server.url("/old"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "here");

    // The redirect from /old still stands, so each status is met both directly and at the end of a
    // redirect. Only the code and the error tell of it; the page's own text is held back.
    for (const int status : {404, 410, 500, 502, 304, 300}) {
        server.serve("/page", "<html>Bad gateway</html>", status);
        for (const std::string& url : {server.url("/page"), server.url("/old")}) {
            const HttpResponse failed = fetch(url);
            EXPECT_FALSE(failed.succeeded) << status << " " << url;
            EXPECT_EQ(failed.code, status);
            EXPECT_EQ(failed.body, "");
            EXPECT_THAT(failed.error, testing::HasSubstr(std::to_string(status)));
        }
    }
}

TEST_F(Http, SpeaksNoOtherProtocol) {
    server.serve("/plain", "page");
    for (const std::string& other :
         {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1:1/file"),
          server.plainUrl("/plain")}) {
        server.redirect("/trick", other);
        // Asked for directly and through a redirect, since a client could check the first address
        // and then follow any other.
        for (const std::string& url : {other, server.url("/trick")}) {
            EXPECT_THAT(fetch(url).error, testing::HasSubstr("not supported or disabled")) << url;
        }
    }
}

TEST_F(Http, GivesUpOnALargeBodyASilentServerAndAStranger) {
    server.serve("/large", std::string(2000, 'x'));
    EXPECT_TRUE(fetch(server.url("/large")).succeeded);
    options.bodyLimitBytes = 1999;
    EXPECT_FALSE(fetch(server.url("/large")).succeeded);

    options.trustedCertificates.clear();
    EXPECT_THAT(fetch(server.url("/")).error, testing::HasSubstr("certificate"));

    // Starts afresh, so that the lowered limit and the missing certificates cannot be what makes
    // the next fetch fail.
    options = server.options().http;
    options.timeLimitSeconds = 0.3;
    server.hold("/silent");
    EXPECT_FALSE(fetch(server.url("/silent")).succeeded);
}

TEST_F(Http, IsLeftAtOnceWhileALookUpHangs) {
    {
        HttpClient client(options);
        client.get("https://" + std::string(kHangingHost) + "/feed",
                   [](const HttpResponse&) { ADD_FAILURE() << "nothing is delivered"; });
        // Also stops when the request ends early, so that a failure shows in the counts below and
        // not as a long wait.
        waitUntil(
            [&] { return hangingLookUps().startedAndEnded().first > 0 || !client.isWaiting(); },
            "the look-up to start");
    }
    // One started and none ended shows that the client was destroyed during the look-up. The
    // counts run for the whole process, so this has to be the first look-up of that host.
    EXPECT_EQ(hangingLookUps().startedAndEnded(), std::pair(1, 0))
        << "the client waited for the look-up";
    hangingLookUps().release();
}

TEST(Links, OnlyWebAndStoreLinksAreSafe) {
    for (const char* link : {"https://a.test/x", "http://a.test", "market://details?id=a"}) {
        EXPECT_TRUE(isSafeLink(link)) << link;
    }
    for (const char* link :
         {"", "file:///etc", "--help", "javascript:x", "/bin/sh", "https://a\nb"}) {
        EXPECT_FALSE(isSafeLink(link)) << link;
    }
    EXPECT_TRUE(isSafeLink("https://a.test/" + std::string(2000, 'x')));
    EXPECT_FALSE(isSafeLink("https://a.test/" + std::string(100'000, 'x')));
}

}  // namespace
}  // namespace mirabun
