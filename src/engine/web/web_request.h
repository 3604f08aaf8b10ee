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
// Destroying a request that is still running cancels its transfer; whatever its body, the
// memory is freed on the web worker, so destroying costs the frame thread next to nothing.
// A body is held to a size limit (16 MiB unless set), counted after decoding: a longer one
// ends the request as BodyTooLarge. A compressed body must end where its stream ends, or
// the request fails.
#pragma once

#include <chrono>
#include <cstddef>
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
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, BodyTooLarge };
    static constexpr size_t kDefaultMaxBodyBytes = size_t(16) << 20;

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
    // Before Send only. A longer decoded body ends the request at once as BodyTooLarge.
    void SetMaxBodyBytes(size_t bytes);
    // Before Send only. A redirect is then followed only to https, or from plain http on the
    // loopback to the loopback; any other ends the request with a ConnectionError.
    void SetHttpsRedirectsOnly();
    // Before Send only. Peers are verified against the authorities in this PEM file instead
    // of the system's: for test servers with a test authority, never set in a release.
    void SetTrustedCaFile(std::string path);

    // Starts the transfer; a second call does nothing.
    void Send();
    // Ends a running request now as a ConnectionError ("cancelled"); safe from any thread
    // while the request lives, so an owner can free a thread blocked in WaitFor.
    void Cancel();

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
    void Drop();  // cancels and hands the transfer to the worker

    std::shared_ptr<detail::WebTransfer> transfer_;
};

const char* WebResultName(WebRequest::Result result);

}  // namespace engine
