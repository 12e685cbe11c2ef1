#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace mirabun {
namespace {

// As the web service does, redirects included.
constexpr const char* kProtocols = "https";
constexpr long kMostRedirects = 5;
// The worker waits at most this long for the network; a new request or the end wakes it at once.
constexpr int kPollMilliseconds = 1000;

bool isGoodStatus(long code) {
    constexpr long kOk = 200;
    constexpr long kPastOk = 300;
    return code >= kOk && code < kPastOk;
}

}  // namespace

// One request, and its response as it arrives.
class HttpClient::Transfer {
public:
    Transfer(const std::string& url, const HttpOptions& options, Completion completion)
        : completion_(std::move(completion)), bodyLimit_(options.bodyLimitBytes) {
        curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
        // A name look-up that hangs is left to end by itself, rather than awaited, when the
        // transfer is abandoned: the game then ends at once.
        curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS,
                         static_cast<long>(options.timeLimitSeconds * 1000));
        curl_easy_setopt(handle(), CURLOPT_ERRORBUFFER, error_.data());
        curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
        if (!options.trustedCertificates.empty()) {
            curl_easy_setopt(handle(), CURLOPT_CAINFO, options.trustedCertificates.c_str());
        }
    }

    CURL* handle() const { return handle_.get(); }

    void finish(CURLcode result) {
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response_.code);
        response_.succeeded = result == CURLE_OK && isGoodStatus(response_.code);
        // The body of a bad answer is refused as it comes; a failure of another kind says more.
        const bool answered = result == CURLE_OK || result == CURLE_WRITE_ERROR;
        if (answered && !isGoodStatus(response_.code)) {
            response_.error = "the answer's status is " + std::to_string(response_.code);
        } else {
            response_.error =
                error_[0] || result == CURLE_OK ? error_.data() : curl_easy_strerror(result);
        }
        if (!response_.succeeded) {
            response_.body.clear();
        }
    }

    void complete() const { completion_(response_); }

private:
    // Only the body of a good answer is taken, and no more of it than the limit.
    static size_t receive(const char* data, size_t, size_t bytes, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        long code = 0;
        curl_easy_getinfo(transfer.handle(), CURLINFO_RESPONSE_CODE, &code);
        if (!isGoodStatus(code) || transfer.response_.body.size() + bytes > transfer.bodyLimit_) {
            return 0;
        }
        transfer.response_.body.append(data, bytes);
        return bytes;
    }

    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(),
                                                                curl_easy_cleanup};
    Completion completion_;
    size_t bodyLimit_;
    HttpResponse response_;
};

// The thread that runs the transfers. They move from list to list and never change their address.
class HttpClient::Worker {
public:
    Worker() : thread_([this] { work(); }) {}

    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const Transfer& transfer : active_) {
            curl_multi_remove_handle(multi_, transfer.handle());
        }
        curl_multi_cleanup(multi_);
    }

    void start(const std::string& url, const HttpOptions& options, Completion completion) {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(url, options, std::move(completion));
        curl_multi_wakeup(multi_);
    }

    bool isBusy() {
        const std::scoped_lock lock(mutex_);
        return !waiting_.empty() || !active_.empty();
    }

    std::list<Transfer> takeFinished() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(finished_, {});
    }

private:
    void work() {
        while (!stopping_) {
            admitWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                retire(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void admitWaiting() {
        const std::scoped_lock lock(mutex_);
        for (const Transfer& transfer : waiting_) {
            curl_multi_add_handle(multi_, transfer.handle());
        }
        active_.splice(active_.end(), waiting_);
    }

    void retire(CURL* handle, CURLcode result) {
        const auto transfer = std::ranges::find(active_, handle, &Transfer::handle);
        transfer->finish(result);
        curl_multi_remove_handle(multi_, handle);
        const std::scoped_lock lock(mutex_);
        finished_.splice(finished_.end(), active_, transfer);
    }

    static CURLM* openMulti() {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    CURLM* multi_ = openMulti();
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    std::list<Transfer> active_;
    std::list<Transfer> finished_;
    // A flag rather than a jthread's stop token, which libc++ keeps experimental.
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Completion completion) {
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
    }
    ++sent_;
    worker_->start(url, options_, std::move(completion));
}

bool HttpClient::isWaiting() const {
    return worker_ && worker_->isBusy();
}

void HttpClient::deliver() {
    if (!worker_) {
        return;
    }
    for (const Transfer& transfer : worker_->takeFinished()) {
        transfer.complete();
    }
}

}  // namespace mirabun
