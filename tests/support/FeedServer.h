#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "driver/Driver.h"

namespace httplib {
struct Request;
struct Response;
class Server;
class SSLServer;
}  // namespace httplib

namespace mirabun {

// The web service, over HTTPS on the loopback address, with a certificate made for the occasion.
// The same pages are also served over plain HTTP, which the game must not speak.
class FeedServer {
public:
    FeedServer();
    ~FeedServer();

    std::string url(const std::string& path = "") const;
    std::string plainUrl(const std::string& path) const;
    // Those of a game that uses this server and trusts it.
    DriverOptions options(const std::filesystem::path& data = {}) const;

    void serve(const std::string& path, const std::string& body, int status = 200);
    // A picture of one colour. Returns its address.
    std::string servePicture(const std::string& path, Pixel colour, int width = 64);
    // Returns the address of what it serves.
    std::string serveBytes(const std::string& path, const std::string& body);
    void redirect(const std::string& path, const std::string& location);
    // Requests for the path get no answer until it is released.
    void hold(const std::string& path) { setHeld(path, true); }
    void release(const std::string& path) { setHeld(path, false); }
    int requests(const std::string& path) const;

private:
    struct Page {
        int status = 404;
        std::string body;
        std::string location;
        bool held = false;
        int requests = 0;
    };

    void setHeld(const std::string& path, bool held);
    void answer(const httplib::Request& request, httplib::Response& response);
    Page fetch(const std::string& path);

    TemporaryFolder folder_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Page> pages_;
    bool closing_ = false;
    std::unique_ptr<httplib::SSLServer> server_;
    std::unique_ptr<httplib::Server> plainServer_;
    int port_ = 0;
    int plainPort_ = 0;
    std::thread thread_;
    std::thread plainThread_;
};

}  // namespace mirabun
