// The state one request shares with the web worker thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/web/web_request.h"

namespace engine::detail {

struct WebTransfer {
    // Set on the main thread before the hand-over to the worker, then only read.
    std::string url;
    HttpHeaders requestHeaders;
    std::string acceptEncoding;  // empty: ask for no compression
    int timeoutSeconds = 0;
    size_t maxBodyBytes = WebRequest::kDefaultMaxBodyBytes;
    bool httpsRedirectsOnly = false;
    std::string trustedCaFile;  // empty: the system's authorities
    bool sent = false;          // main thread only

    // The owner went away; the worker drops the transfer.
    std::atomic<bool> cancelled{false};

    // Written by the worker once, under `mutex`, when the transfer ends.
    mutable std::mutex mutex;
    mutable std::condition_variable doneChanged;
    bool done = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    long responseCode = 0;
    std::string body;
    std::string error;
    HttpHeaders responseHeaders;

    // Held for frame starts (set before the hand-over): isDone() reads `landed`, which the
    // frame thread sets at the first frame start after `done`.
    bool heldForFrames = false;
    std::atomic<bool> landed{false};
};

// Hands a transfer to the worker thread (started on first use).
void SubmitWebTransfer(std::shared_ptr<WebTransfer> transfer);
// Gives the owner's last reference to the worker, which frees it (and its body, however
// large) off the caller's thread.
void ReleaseWebTransfer(std::shared_ptr<WebTransfer> transfer);

}  // namespace engine::detail
