// Asynchronous HTTP GET. Create a request with its address, set headers, Send() it, then
// poll isDone() once per frame; the transfer runs on the web worker thread, so the main
// thread never waits on the network:
//
//     engine::WebRequest req(url);
//     req.SetRequestHeader("Accept-Encoding", "gzip, deflate");
//     req.Send();
//     co_await engine::WaitUntil{[&] { return req.isDone(); }};
//     if (req.result() == engine::WebRequest::Result::Success) Use(req.text());
//
// Destroying a request that is still running cancels its transfer.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct WebTransfer;
}

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const;

    // Before Send only. "Accept-Encoding" also makes the body arrive decoded.
    void SetRequestHeader(std::string name, std::string value);
    // Whole transfer limit in seconds; 0 (the default) waits as long as the server does.
    void SetTimeout(int seconds);

    // Starts the transfer; a second call does nothing.
    void Send();

    bool isDone() const;
    // Blocks until done or `limit` passed; true when done. For worker threads and tests,
    // never for the frame loop.
    bool WaitFor(std::chrono::milliseconds limit) const;

    // The accessors below are meaningful once isDone() is true.
    Result result() const;
    long responseCode() const;  // 0 when no answer arrived
    // The status code's name ("OK", "NotFound"); the decimal code when it has none.
    std::string statusName() const;
    const std::string& text() const;   // the body, decoded
    const std::string& error() const;  // empty on success
    // Headers of the final answer, in arrival order; names as the server sent them.
    const HttpHeaders& responseHeaders() const;
    // Case-insensitive lookup; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

private:
    std::shared_ptr<detail::WebTransfer> transfer_;
};

const char* WebResultName(WebRequest::Result result);

}  // namespace engine
