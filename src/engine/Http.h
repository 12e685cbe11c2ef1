#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mirabun {

struct HttpResponse {
    // Whether a whole response arrived with a good status. Only then is there a body.
    bool succeeded = false;
    long code = 0;
    std::string error;
    std::string body;
};

// The most that a response may carry, unless the options say less.
inline constexpr size_t kMostBodyBytes = 16 << 20;

struct HttpOptions {
    // A file of certificates to trust in place of the system's.
    std::string trustedCertificates;
    double timeLimitSeconds = 20;
    size_t bodyLimitBytes = kMostBodyBytes;
};

// Sends GET requests over https on a thread of its own, and verifies certificates.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpOptions options);
    // Abandons what is in flight at once, even a name look-up that hangs.
    ~HttpClient();

    void get(const std::string& url, Completion completion);
    // Runs the completions of the responses that have arrived. The main loop calls it.
    void deliver();
    // The number of requests sent so far.
    int sent() const { return sent_; }
    // Whether a response has yet to arrive.
    bool isWaiting() const;

private:
    class Transfer;
    class Worker;

    HttpOptions options_;
    // Started by the first request, so a game that sends nothing has no thread.
    std::unique_ptr<Worker> worker_;
    int sent_ = 0;
};

HttpClient& http();

}  // namespace mirabun
