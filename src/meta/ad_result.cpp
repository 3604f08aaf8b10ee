/*
 * Wraps a result handler so that the ad callback only posts to the queue of the owner's
 * ComponentSync, and the handler runs when that queue is worked off. A shared Pending record
 * travels with the queued call; its destructor reports a result that was never handed over.
 */
#include "meta/ad_result.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "foundation/component_sync.h"

namespace meta {
namespace {

// Logs when the result never reached its owner (its queue went with the scene).
struct Pending {
    Pending(std::string name, bool result) : what(std::move(name)), rewarded(result) {}
    // A copy would have a destructor of its own and could log a drop for a delivered result.
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    std::string what;
    bool rewarded;
    bool delivered = false;

    ~Pending() {
        if (!delivered)
            engine::Log::Info("[CMPAdmob] <" + what +
                              "> dropped, its owner is gone: " + (rewarded ? "True" : "False"));
    }
};

}  // namespace

ads::ActionBool ResultOnMainThread(engine::Component& owner, const std::string& what,
                                   std::function<void(bool)> deliver) {
    auto* sync = owner.GetComponent<foundation::ComponentSync>();
    if (!sync)
        sync = &owner.gameObject().AddComponent<foundation::ComponentSync>();
    // Held weakly, so a waiting ad callback does not keep the queue alive after its owner has
    // gone.
    std::weak_ptr<foundation::SyncHandlerManager> queue = sync->syncHandlerManager();
    return [queue, what, deliver = std::move(deliver)](bool rewarded) {
        // Made before the queue is checked, so the early return below destroys it undelivered and
        // the drop is logged.
        auto pending = std::make_shared<Pending>(what, rewarded);
        auto target = queue.lock();
        if (!target)
            return;
        target->SyncCallHandler(std::make_shared<foundation::SyncHandler>(
            foundation::SyncEventHandler<foundation::SyncEventArgs>(
                what,
                [pending, deliver](const std::any&, foundation::SyncEventArgs&) {
                    pending->delivered = true;
                    deliver(pending->rewarded);
                }),
            foundation::SyncEventArgs()));
    };
}

}  // namespace meta
