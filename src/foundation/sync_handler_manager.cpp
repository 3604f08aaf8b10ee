/*
 * Callbacks wait in a vector kept sorted by priority, and each drain step looks only at its front.
 * A handler takes two steps to leave: the first runs it and marks it completed, the next finds it
 * completed and erases it, so two queued handlers need four steps. A waiting worker polls that
 * completed flag and not the queue. The list and its count change only under the lock, but
 * callbacks run outside it, so workers can go on queueing meanwhile.
 */
#include "foundation/sync_handler_manager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "foundation/debug.h"
#include "foundation/thread_id.h"

namespace foundation {

SyncHandlerManager::SyncHandlerManager() : _threadId(CurrentThreadId()) {}

bool SyncHandlerManager::SyncCallHandler(std::shared_ptr<SyncHandler> handler) {
    if (!handler)
        return false;
    const int current = CurrentThreadId();
    Debug::Log("[Thread Sync Call] : main thread " + std::to_string(_threadId.load()) +
               ", current " + std::to_string(current));
    AddCallHandler(std::move(handler));
    // The step takes the front of the queue, which may be an earlier or more urgent handler than
    // the one just added.
    if (current == _threadId.load())
        CallHandlerList();
    return true;
}

bool SyncHandlerManager::AddCallHandler(std::shared_ptr<SyncHandler> handler) {
    Debug::Log("[Thread Sync Call] : add handler : " + handler->name);
    std::lock_guard lock(_listLock);
    const int priority = handler->priority();
    // The strict comparison puts a newcomer behind its equals: a 3 added to 0, 3, 5 lands at index
    // 2.
    auto at = std::find_if(_handlerList.begin(), _handlerList.end(),
                           [priority](const std::shared_ptr<SyncHandler>& queued) {
                               return queued && queued->priority() > priority;
                           });
    _handlerList.insert(at, std::move(handler));
    for (size_t i = 0; i < _handlerList.size(); ++i) {
        const SyncHandler& queued = *_handlerList[i];
        Debug::Log("[Thread Sync Queue] :(" + std::to_string(i) + ") call: " + queued.name +
                   ", priority : " + std::to_string(queued.priority()));
    }
    ++_handlerCount;
    return true;
}

// Sleeps 50 ms between looks, so a timeout can come late: with 120 ms it gives up at about 150.
// The flag is tested before the deadline, so a handler that has run gives true even with 0 ms.
bool SyncHandlerManager::SyncCallWait(const SyncHandler& handler, int ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (handler.completed.load())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void SyncHandlerManager::onStart() {
    _threadId.store(CurrentThreadId());
}

void SyncHandlerManager::CallHandlerList() {
    std::shared_ptr<SyncHandler> head;
    {
        std::lock_guard lock(_listLock);
        if (_handlerList.empty())
            return;
        head = _handlerList.front();
    }
    if (CallHandler(0, head.get()))
        return;
    // By identity: a worker may have queued a more urgent handler in front meanwhile.
    std::lock_guard lock(_listLock);
    auto at = std::find(_handlerList.begin(), _handlerList.end(), head);
    if (at == _handlerList.end())
        return;
    _handlerList.erase(at);
    --_handlerCount;
}

bool SyncHandlerManager::CallHandler(int index, SyncHandler* handler) {
    if (!handler || handler->completed.load())
        return false;
    const std::string call = "[Thread Sync Call] :(" + std::to_string(index) + ") call: ";
    Debug::Log(call + handler->name + ", priority : " + std::to_string(handler->priority()));
    try {
        handler->exe(this);
    } catch (const std::exception& e) {
        Debug::Log(call + handler->name + " Exception, message : " + e.what());
    } catch (...) {
        Debug::Log(call + handler->name + " Exception, message : unknown exception");
    }
    // Set after an exception too, so that a failing handler is dropped rather than run again, and
    // its waiter is released.
    handler->completed.store(true);
    return true;
}

int SyncHandlerManager::handlerCount() const {
    std::lock_guard lock(_listLock);
    return _handlerCount;
}

}  // namespace foundation
