// A multicast SDK callback list that may be raised on an SDK worker thread while the main
// thread subscribes and unsubscribes. Handlers run on the raising thread, outside the
// lock; one that throws is logged and the others still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace platform {

using SdkEventToken = uint64_t;

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEventToken add(Handler handler) {
        std::lock_guard lock(mutex_);
        const SdkEventToken token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }

    void remove(SdkEventToken token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    void Invoke(Args... args) const {
        std::vector<std::pair<SdkEventToken, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& [token, handler] : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("SDK event handler threw: ") + e.what());
            } catch (...) {
                engine::Log::Error("SDK event handler threw an unknown exception");
            }
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<SdkEventToken, Handler>> handlers_;
    SdkEventToken nextToken_ = 1;
};

}  // namespace platform
