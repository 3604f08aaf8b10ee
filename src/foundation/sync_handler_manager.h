// The queue through which worker threads hand callbacks to the main (frame) thread.
// SyncCallHandler and SyncCallWait may be called from any thread; the callbacks run on
// the main thread, at most one per frame, in priority order (lower first, equal ones in
// order of arrival).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/sync_handler.h"

namespace foundation {

class SyncHandlerManager {
public:
    SyncHandlerManager();

    // False for a null handler. Queues it, and drains once at once on the main thread.
    bool SyncCallHandler(std::shared_ptr<SyncHandler> handler);
    // Blocks until `handler` has run or `ms` milliseconds have passed; true once it ran.
    // Never call it on the main thread for a queued handler: only that thread runs it.
    bool SyncCallWait(const SyncHandler& handler, int ms) const;

    // The calling thread becomes the main thread.
    void onStart();
    void onUpdate() { CallHandlerList(); }
    // Runs the head of the queue, or drops it once it has run.
    void CallHandlerList();

    int handlerCount() const;
    int threadId() const { return _threadId.load(); }

private:
    bool AddCallHandler(std::shared_ptr<SyncHandler> handler);
    bool CallHandler(int index, SyncHandler* handler);

    std::atomic<int> _threadId;
    mutable std::mutex _listLock;  // guards _handlerList and _handlerCount
    int _handlerCount = 0;
    std::vector<std::shared_ptr<SyncHandler>> _handlerList;
};

}  // namespace foundation
