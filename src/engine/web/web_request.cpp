/*
 * The owner's side of a GET whose state lives in one WebTransfer shared with the worker thread.
 * Setters fill it in, Send hands it over, and the worker stores the outcome under the transfer's
 * mutex and sets `done`. Cancel may set the outcome first, and whichever comes first stands.
 * Moving a request passes the transfer on, so a moved-from one may only be destroyed or assigned
 * to.
 */
#include "engine/web/web_request.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/web/detail/header_name.h"
#include "engine/web/detail/held_transfers.h"
#include "engine/web/detail/web_transfer.h"
#include "engine/web/http_status.h"

namespace engine {
namespace {

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

WebRequest::WebRequest(std::string url) : transfer_(std::make_shared<detail::WebTransfer>()) {
    transfer_->url = std::move(url);
}

WebRequest::~WebRequest() {
    Drop();
}

// Leaves `transfer_` null, and does nothing when a move already emptied it.
void WebRequest::Drop() {
    if (!transfer_)
        return;
    // Set before the release, so the worker's next sweep removes the transfer from curl even
    // though its active entry still holds a reference.
    transfer_->cancelled = true;
    if (transfer_->sent)
        detail::ReleaseWebTransfer(std::move(transfer_));
    transfer_.reset();
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Without this check a self-move would cancel and lose the request's own transfer.
    if (this != &other) {
        Drop();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

const std::string& WebRequest::url() const {
    return transfer_->url;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (transfer_->sent) {
        Log::Error("WebRequest: header " + name + " set after Send, ignored");
        return;
    }
    // A line break would let a value smuggle further headers into the request.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
        Log::Error("WebRequest: refused malformed header '" + name + "'");
        return;
    }
    // Kept out of `requestHeaders` because the worker also reads it to decide whether to decode
    // the body. A second call replaces the value, while other repeated names are each sent.
    if (detail::SameHeaderName(name, "Accept-Encoding")) {
        transfer_->acceptEncoding = std::move(value);
        return;
    }
    transfer_->requestHeaders.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int seconds) {
    // A negative value becomes 0, for which the worker sets no time limit.
    transfer_->timeoutSeconds = std::max(0, seconds);
}

void WebRequest::SetMaxBodyBytes(size_t bytes) {
    if (transfer_->sent) {
        Log::Error("WebRequest: body limit set after Send, ignored");
        return;
    }
    transfer_->maxBodyBytes = bytes;
}

void WebRequest::SetHttpsRedirectsOnly() {
    if (transfer_->sent) {
        Log::Error("WebRequest: redirect rule set after Send, ignored");
        return;
    }
    transfer_->httpsRedirectsOnly = true;
}

void WebRequest::SetTrustedCaFile(std::string path) {
    if (transfer_->sent) {
        Log::Error("WebRequest: trusted authorities set after Send, ignored");
        return;
    }
    transfer_->trustedCaFile = std::move(path);
}

void WebRequest::Cancel() {
    std::lock_guard lock(transfer_->mutex);
    transfer_->cancelled = true;
    // A finished request keeps its real result. In the other order, the worker finds `done` set
    // and discards its own answer.
    if (transfer_->done)
        return;
    transfer_->done = true;
    transfer_->result = Result::ConnectionError;
    transfer_->error = "cancelled";
    transfer_->doneChanged.notify_all();
}

void WebRequest::Send() {
    if (transfer_->sent)
        return;
    transfer_->sent = true;
    // Must come before the submit: isDone() reads `heldForFrames` without a lock, so it may not
    // change once the worker has the transfer.
    detail::HoldForFrameStart(transfer_);
    detail::SubmitWebTransfer(transfer_);
}

bool WebRequest::isDone() const {
    // `landed` follows `done` only at a frame start, so even a cancelled held request reads as
    // unfinished until then.
    if (transfer_->heldForFrames)
        return transfer_->landed;
    std::lock_guard lock(transfer_->mutex);
    return transfer_->done;
}

// Waits on `done`, not `landed`, so for a held request it can return true while isDone() is still
// false. The predicate covers an answer that arrived before the wait as well as spurious wake-ups.
bool WebRequest::WaitFor(std::chrono::milliseconds limit) const {
    std::unique_lock lock(transfer_->mutex);
    return transfer_->doneChanged.wait_for(lock, limit, [&] { return transfer_->done; });
}

WebRequest::Result WebRequest::result() const {
    std::lock_guard lock(transfer_->mutex);
    return transfer_->result;
}

long WebRequest::responseCode() const {
    std::lock_guard lock(transfer_->mutex);
    return transfer_->responseCode;
}

std::string WebRequest::statusName() const {
    return HttpStatusName(responseCode());
}

// The worker writes these fields once, before `done`, and never again, so the references
// stay valid and unchanged once isDone() has answered true.
const std::string& WebRequest::text() const {
    return transfer_->body;
}
const std::string& WebRequest::error() const {
    return transfer_->error;
}
const HttpHeaders& WebRequest::responseHeaders() const {
    return transfer_->responseHeaders;
}

// Returns a copy of the first match; a header sent several times needs responseHeaders() to see
// the rest.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders()) {
        if (detail::SameHeaderName(key, name))
            return value;
    }
    return {};
}

const char* WebResultName(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::InProgress:
            return "InProgress";
        case WebRequest::Result::Success:
            return "Success";
        case WebRequest::Result::ConnectionError:
            return "ConnectionError";
        case WebRequest::Result::ProtocolError:
            return "ProtocolError";
        case WebRequest::Result::BodyTooLarge:
            return "BodyTooLarge";
    }
    return "InProgress";
}

}  // namespace engine
