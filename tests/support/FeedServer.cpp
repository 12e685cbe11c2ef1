/*
 * Runs an HTTPS and an HTTP server on two threads, both answering from one map of pages that the
 * test fills in. A request passes through answer to fetch, which counts it, waits while its page
 * is held and hands back a copy. The mutex guards the map and the closing flag, since the test and
 * the servers' threads use them at once. The ports are set before the threads start, and so are
 * read without the lock.
 */
#include "support/FeedServer.h"

#include <httplib.h>

#include "engine/Files.h"
#include "support/Pictures.h"
#include "support/Waiting.h"

namespace mirabun {

FeedServer::FeedServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string certificate = folder_.path() / "certificate.pem";
    const std::string key = folder_.path() / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=feeds -addext subjectAltName=IP:127.0.0.1 2>/dev/null -out '" +
        certificate + "' -keyout '" + key + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("cannot make a certificate");
    }
    server_ = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    plainServer_ = std::make_unique<httplib::Server>();
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        this->answer(request, response);
    };
    server_->Get(".*", answer);
    plainServer_->Get(".*", answer);
    port_ = server_->bind_to_any_port("127.0.0.1");
    plainPort_ = plainServer_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    plainThread_ = std::thread([this] { plainServer_->listen_after_bind(); });
    // The destructor relies on this wait too: httplib's stop does nothing to a server that is not
    // yet running, and the join after it would not return.
    waitUntil([this] { return server_->is_running() && plainServer_->is_running(); },
              "the feed servers to listen");
}

void FeedServer::answer(const httplib::Request& request, httplib::Response& response) {
    const Page page = fetch(request.path);
    response.status = page.status;
    response.set_content(page.body, "application/octet-stream");
    if (!page.location.empty()) {
        // This replaces the status with 302, so a path that was only redirected does not answer
        // with its default 404.
        response.set_redirect(page.location);
    }
}

FeedServer::~FeedServer() {
    {
        const std::scoped_lock lock(mutex_);
        // Held requests must be let go first: a server's thread ends only when its handlers have
        // returned, so the joins would otherwise hang.
        closing_ = true;
    }
    released_.notify_all();
    server_->stop();
    plainServer_->stop();
    thread_.join();
    plainThread_.join();
}

FeedServer::Page FeedServer::fetch(const std::string& path) {
    std::unique_lock lock(mutex_);
    Page& page = pages_[path];
    // Counted before the wait, so that a test can see that a held request has arrived. The
    // reference stays good while the wait unlocks, as a std::map keeps its elements in place and
    // none is erased.
    ++page.requests;
    released_.wait(lock, [&] { return closing_ || !page.held; });
    return page;
}

std::string FeedServer::url(const std::string& path) const {
    return numbered("https://127.0.0.1:", port_, path);
}

std::string FeedServer::plainUrl(const std::string& path) const {
    return numbered("http://127.0.0.1:", plainPort_, path);
}

DriverOptions FeedServer::options(const std::filesystem::path& data) const {
    return {.data = data,
            .feeds = url(),
            .http = {.trustedCertificates = folder_.path() / "certificate.pem"}};
}

void FeedServer::serve(const std::string& path, const std::string& body, int status) {
    const std::scoped_lock lock(mutex_);
    pages_[path].body = body;
    pages_[path].status = status;
}

std::string FeedServer::servePicture(const std::string& path, Pixel colour, int width) {
    constexpr int kHeight = 64;
    return serveBytes(path, encodePicture(colour, width, kHeight));
}

std::string FeedServer::serveBytes(const std::string& path, const std::string& body) {
    serve(path, body);
    return url(path);
}

void FeedServer::redirect(const std::string& path, const std::string& location) {
    const std::scoped_lock lock(mutex_);
    pages_[path].location = location;
}

void FeedServer::setHeld(const std::string& path, bool held) {
    const std::scoped_lock lock(mutex_);
    pages_[path].held = held;
    released_.notify_all();
}

int FeedServer::requests(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    // A path that was never set up or asked for has no entry, and asking here does not make one.
    return pages_.contains(path) ? pages_.at(path).requests : 0;
}

}  // namespace mirabun
