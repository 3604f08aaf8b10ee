// The mediation SDK event handlers one unit or the manager added, removed together; left
// alone when that SDK has been replaced or dropped since (its events are gone with it).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/mediation_sdk.h"
#include "platform/sdk_event.h"
#include "platform/service.h"

namespace ads {

class SdkSubscriptions {
public:
    SdkSubscriptions() = default;
    SdkSubscriptions(const SdkSubscriptions&) = delete;
    SdkSubscriptions& operator=(const SdkSubscriptions&) = delete;
    ~SdkSubscriptions() { RemoveAll(); }

    template <class... Args, class Handler>
    void Add(platform::SdkEvent<Args...>& event, Handler handler) {
        if (removers_.empty())
            sdkGeneration_ = Sdk::generation();
        const platform::SdkEventToken token = event.add(std::move(handler));
        removers_.push_back([&event, token] { event.remove(token); });
    }
    void RemoveAll() {
        if (sdkGeneration_ == Sdk::generation()) {
            for (auto& remove : removers_)
                remove();
        }
        removers_.clear();
    }
    bool empty() const { return removers_.empty(); }
    // The handlers were added to the SDK installed now.
    bool isCurrentSdk() const { return !empty() && sdkGeneration_ == Sdk::generation(); }

private:
    using Sdk = platform::Service<platform::IMediationSdk>;

    std::vector<std::function<void()>> removers_;
    uint64_t sdkGeneration_ = 0;
};

}  // namespace ads
