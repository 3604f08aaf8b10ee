#include "engine/web/detail/held_transfers.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "engine/web/web_delivery.h"

namespace engine::detail {
namespace {

// Outside the list, so a request sent on a worker thread never creates it there.
std::atomic<bool> holding{false};

class HeldTransfers {
public:
    static HeldTransfers& Get() {
        static HeldTransfers held;
        return held;
    }

    void Add(const std::shared_ptr<WebTransfer>& transfer) {
        transfer->heldForFrames = true;
        std::lock_guard lock(mutex_);
        waiting_.push_back({transfer, Clock::now()});
    }
    // Polls: only headless runs wait, and only while a fresh request is in flight.
    void WaitForPromptAnswers(std::chrono::milliseconds grace) {
        while (FreshInFlight(grace))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool awaiting() const {
        std::lock_guard lock(mutex_);
        return !waiting_.empty();
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Held {
        std::weak_ptr<WebTransfer> transfer;
        Clock::time_point since;  // when it was sent
    };

    bool FreshInFlight(std::chrono::milliseconds grace) const {
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex_);
        for (const Held& held : waiting_) {
            const std::shared_ptr<WebTransfer> transfer = held.transfer.lock();
            if (!transfer || now - held.since >= grace)
                continue;
            std::lock_guard transferLock(transfer->mutex);
            if (!transfer->done && !transfer->cancelled)
                return true;
        }
        return false;
    }

    HeldTransfers() {
        World::Get().AddPhaseHook(FramePhase::FrameStart, [this] { LandArrived(); });
        World::AddResetHook([] { holding = false; });
    }

    // Sending order is landing order within a frame start, whatever order answers came in.
    void LandArrived() {
        std::lock_guard lock(mutex_);
        std::erase_if(waiting_, [](const Held& entry) {
            const std::shared_ptr<WebTransfer> transfer = entry.transfer.lock();
            if (!transfer)
                return true;
            std::lock_guard transferLock(transfer->mutex);
            if (transfer->done)
                transfer->landed = true;
            return transfer->done || transfer->cancelled;
        });
    }

    mutable std::mutex mutex_;
    std::vector<Held> waiting_;
};

}  // namespace

void HoldForFrameStart(const std::shared_ptr<WebTransfer>& transfer) {
    if (!holding)
        return;
    HeldTransfers::Get().Add(transfer);
}

}  // namespace engine::detail

namespace engine {

void WebDelivery::HoldForFrameStarts(bool hold) {
    if (hold)
        detail::HeldTransfers::Get();  // its frame hook, made here on the frame thread
    detail::holding = hold;
}

bool WebDelivery::holdsForFrameStarts() {
    return detail::holding;
}

bool WebDelivery::awaitingAnswers() {
    return detail::holding && detail::HeldTransfers::Get().awaiting();
}

void WebDelivery::WaitForPromptAnswers(std::chrono::milliseconds grace) {
    if (detail::holding)
        detail::HeldTransfers::Get().WaitForPromptAnswers(grace);
}

}  // namespace engine
