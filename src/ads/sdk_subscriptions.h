// The SDK event handlers one unit or the manager added, removed together.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/sdk_event.h"

namespace ads {

class SdkSubscriptions {
public:
    SdkSubscriptions() = default;
    SdkSubscriptions(const SdkSubscriptions&) = delete;
    SdkSubscriptions& operator=(const SdkSubscriptions&) = delete;
    ~SdkSubscriptions() { RemoveAll(); }

    template <class... Args, class Handler>
    void Add(platform::SdkEvent<Args...>& event, Handler handler) {
        const platform::SdkEventToken token = event.add(std::move(handler));
        removers_.push_back([&event, token] { event.remove(token); });
    }
    void RemoveAll() {
        for (auto& remove : removers_)
            remove();
        removers_.clear();
    }
    bool empty() const { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace ads
