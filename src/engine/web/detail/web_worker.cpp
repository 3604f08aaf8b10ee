// One worker thread drives every transfer through a curl multi handle, so a slow server
// never holds up another request and the main thread never touches the network.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/web/detail/body_decoder.h"
#include "engine/web/detail/header_name.h"
#include "engine/web/detail/redirect_rule.h"
#include "engine/web/detail/web_transfer.h"
#include "engine/web/http_status.h"

namespace engine::detail {
namespace {

constexpr long kMaxRedirects = 32;
// Upper bound on one idle wait. Cancelling a request only sets a flag and wakes nobody, so this
// also limits how long an idle loop takes to notice it.
constexpr int kPollMilliseconds = 50;

struct ActiveTransfer {
    explicit ActiveTransfer(std::shared_ptr<WebTransfer> t)
        : transfer(std::move(t)), decoder(transfer->maxBodyBytes) {}

    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    BodyDecoder decoder;
    bool bodyStarted = false;
    HttpHeaders responseHeaders;
    long headerStatus = 0;        // of the answer whose headers are arriving
    std::string redirectRefusal;  // why a redirect was not followed
    char errorText[CURL_ERROR_SIZE] = {};

    ~ActiveTransfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

// Every value of a header, joined by ", " in arrival order (a coding may be listed twice).
std::string HeaderValues(const HttpHeaders& headers, std::string_view name) {
    std::string joined;
    for (const auto& [key, value] : headers) {
        if (SameHeaderName(key, name))
            joined += (joined.empty() ? "" : ", ") + value;
    }
    return joined;
}

// Returning less than given makes curl end the transfer with CURLE_WRITE_ERROR.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& active = *static_cast<ActiveTransfer*>(user);
    if (!active.bodyStarted) {
        active.bodyStarted = true;
        // Bodies are decoded only when the caller asked for an encoding.
        const std::string encoding = active.transfer->acceptEncoding.empty()
                                         ? std::string()
                                         : HeaderValues(active.responseHeaders, "Content-Encoding");
        if (!active.decoder.Begin(encoding))
            return 0;
    }
    return active.decoder.Add(std::string_view(data, size * count)) ? size * count : 0;
}

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool IsFollowedRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// False when the answer redirects where the request may not follow; curl has no hook of
// its own before it follows.
bool MayFollow(ActiveTransfer& active, const std::string& name, const std::string& value) {
    if (!active.transfer->httpsRedirectsOnly || !IsFollowedRedirect(active.headerStatus) ||
        !SameHeaderName(name, "Location")) {
        return true;
    }
    const char* from = nullptr;
    curl_easy_getinfo(active.easy, CURLINFO_EFFECTIVE_URL, &from);
    active.redirectRefusal = RedirectRefusal(from ? from : "", value);
    return active.redirectRefusal.empty();
}

// Returning less than given makes curl end the transfer with CURLE_WRITE_ERROR.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& active = *static_cast<ActiveTransfer*>(user);
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: a redirect or an interim answer came before; keep the last.
        active.responseHeaders.clear();
        const auto space = line.find(' ');
        active.headerStatus = space == std::string::npos ? 0 : std::atol(line.c_str() + space);
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
        if (!MayFollow(active, name, value))
            return 0;
        active.responseHeaders.emplace_back(std::move(name), std::move(value));
    }
    return size * count;
}

// False once the worker is gone at exit.
std::atomic<bool> workerAlive{false};

class WebWorker {
public:
    WebWorker();

    ~WebWorker() {
        workerAlive = false;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [easy, active] : active_)
            curl_multi_remove_handle(multi_, easy);
        active_.clear();
        released_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Submit(std::shared_ptr<WebTransfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        // Ends the worker's current poll early, or makes its next one return at once, so a new
        // request need not wait out the poll interval.
        curl_multi_wakeup(multi_);
    }

    void Release(std::shared_ptr<WebTransfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            released_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        while (true) {
            std::vector<std::shared_ptr<WebTransfer>> arrived, released;
            {
                std::lock_guard lock(mutex_);
                if (stopping_)
                    return;
                arrived.swap(incoming_);
                released.swap(released_);
            }
            // Frees the bodies their owners dropped, here rather than on the frame thread.
            released.clear();
            for (auto& transfer : arrived)
                Start(std::move(transfer));
            int running = 0;
            curl_multi_perform(multi_, &running);
            CollectFinished();
            DropCancelled();
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void Start(std::shared_ptr<WebTransfer> transfer) {
        auto active = std::make_unique<ActiveTransfer>(std::move(transfer));
        CURL* easy = curl_easy_init();
        active->easy = easy;
        const WebTransfer& t = *active->transfer;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // The loopback host is never reached through a proxy.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        if (!t.trustedCaFile.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, t.trustedCaFile.c_str());
        if (t.timeoutSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(t.timeoutSeconds) * 1000L);
        }
        // Sent as a plain header: the body is decoded here, so a truncated stream and the
        // size limit are caught.
        if (!t.acceptEncoding.empty()) {
            active->headers = curl_slist_append(active->headers,
                                                ("Accept-Encoding: " + t.acceptEncoding).c_str());
        }
        for (const auto& [name, value] : t.requestHeaders) {
            active->headers = curl_slist_append(active->headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
        curl_multi_add_handle(multi_, easy);
        active_.emplace(easy, std::move(active));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto found = active_.find(message->easy_handle);
            if (found == active_.end())
                continue;
            // Must come before the removal, which invalidates `message`, and before the erase,
            // which frees the handle and error text that Finish reads.
            Finish(*found->second, message->data.result);
            curl_multi_remove_handle(multi_, found->first);
            active_.erase(found);
        }
    }

    void DropCancelled() {
        for (auto it = active_.begin(); it != active_.end();) {
            if (it->second->transfer->cancelled) {
                curl_multi_remove_handle(multi_, it->first);
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
    }

    static void Finish(ActiveTransfer& active, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool bodyWhole = code == CURLE_OK && active.decoder.Finish();
        WebTransfer& t = *active.transfer;
        std::lock_guard lock(t.mutex);
        if (t.done)  // cancelled by its owner
            return;
        t.responseCode = status;
        t.responseHeaders = std::move(active.responseHeaders);
        if (!active.redirectRefusal.empty()) {
            t.result = WebRequest::Result::ConnectionError;
            t.error = std::move(active.redirectRefusal);
        } else if (active.decoder.isOverLimit()) {
            t.result = WebRequest::Result::BodyTooLarge;
            t.error = active.decoder.error();
        } else if (!active.decoder.error().empty()) {
            t.result = WebRequest::Result::ConnectionError;
            t.error = active.decoder.error();
        } else if (!bodyWhole) {
            t.result = WebRequest::Result::ConnectionError;
            t.error = active.errorText[0] ? active.errorText : curl_easy_strerror(code);
        } else if (status >= 400) {
            t.result = WebRequest::Result::ProtocolError;
            t.error = "HTTP " + std::to_string(status) + " " + HttpStatusName(status);
            t.body = std::move(active.decoder.body());
        } else {
            t.result = WebRequest::Result::Success;
            t.body = std::move(active.decoder.body());
        }
        t.done = true;
        t.doneChanged.notify_all();
    }

    std::mutex mutex_;
    std::vector<std::shared_ptr<WebTransfer>> incoming_;  // guarded by mutex_
    std::vector<std::shared_ptr<WebTransfer>> released_;  // guarded by mutex_
    bool stopping_ = false;                               // guarded by mutex_
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<ActiveTransfer>> active_;  // worker thread only
    std::thread thread_;
};

}  // namespace

namespace {

WebWorker& Worker() {
    static WebWorker worker;
    return worker;
}

}  // namespace

WebWorker::WebWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
    workerAlive = true;
}

void SubmitWebTransfer(std::shared_ptr<WebTransfer> transfer) {
    Worker().Submit(std::move(transfer));
}

void ReleaseWebTransfer(std::shared_ptr<WebTransfer> transfer) {
    // A request outliving the worker (a static, at exit) frees its own.
    if (workerAlive)
        Worker().Release(std::move(transfer));
}

}  // namespace engine::detail
