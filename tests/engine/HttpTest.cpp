#include <gmock/gmock.h>

#include "support/FeedServer.h"

namespace mirabun {
namespace {

class Http : public testing::Test {
protected:
    HttpResponse fetch(const std::string& url) const {
        HttpClient client(options);
        std::optional<HttpResponse> result;
        client.get(url, [&](const HttpResponse& response) { result = response; });
        while (client.isWaiting()) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(result) << "completions wait for the main loop";
        client.deliver();
        return result.value();
    }

    FeedServer server;
    HttpOptions options = server.options().http;
};

TEST_F(Http, FollowsARedirectAndHandsOverAnyWholeResponse) {
    server.serve("/page", "gone", 410);
    server.redirect("/old", server.url("/page"));
    const HttpResponse response = fetch(server.url("/old"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.code, 410);
    EXPECT_EQ(response.body, "gone");
}

TEST_F(Http, SpeaksNoOtherProtocol) {
    for (const std::string other : {"file:///etc/passwd", "ftp://127.0.0.1:1/file"}) {
        server.redirect("/trick", other);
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

    options = server.options().http;
    options.timeLimitSeconds = 0.3;
    server.hold("/silent");
    EXPECT_FALSE(fetch(server.url("/silent")).succeeded);
}

TEST(Links, OnlyWebAndStoreLinksAreSafe) {
    for (const char* link : {"https://a.test/x", "http://a.test", "market://details?id=a"}) {
        EXPECT_TRUE(isSafeLink(link)) << link;
    }
    for (const char* link :
         {"", "file:///etc", "--help", "javascript:x", "/bin/sh", "https://a\nb"}) {
        EXPECT_FALSE(isSafeLink(link)) << link;
    }
}

}  // namespace
}  // namespace mirabun
