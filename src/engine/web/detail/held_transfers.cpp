#include "engine/web/detail/held_transfers.h"

#include <atomic>
#include <mutex>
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
        waiting_.push_back(transfer);
    }
    bool awaiting() const {
        std::lock_guard lock(mutex_);
        return !waiting_.empty();
    }

private:
    HeldTransfers() {
        World::Get().AddPhaseHook(FramePhase::FrameStart, [this] { LandArrived(); });
        World::AddResetHook([] { holding = false; });
    }

    // Sending order is landing order within a frame start, whatever order answers came in.
    void LandArrived() {
        std::lock_guard lock(mutex_);
        std::erase_if(waiting_, [](const std::weak_ptr<WebTransfer>& entry) {
            const std::shared_ptr<WebTransfer> transfer = entry.lock();
            if (!transfer)
                return true;
            std::lock_guard transferLock(transfer->mutex);
            if (transfer->done)
                transfer->landed = true;
            return transfer->done || transfer->cancelled;
        });
    }

    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<WebTransfer>> waiting_;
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

}  // namespace engine
