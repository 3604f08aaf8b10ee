/*
 * Queues handlers until the announcement, then runs them through RunGuarded. The flag and the list
 * change together under one lock, so a handler is either queued before the announcement or run by
 * add itself.
 */
#include "analytics/firebase_announcement.h"

#include <exception>
#include <string>

#include "foundation/debug.h"

namespace analytics {
namespace {

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        foundation::Debug::Log(std::string("Firebase readiness handler threw: ") + e.what());
    } catch (...) {
        foundation::Debug::Log("Firebase readiness handler threw an unknown exception");
    }
}

}  // namespace

// Queued tokens start at 1, so removing token 0 matches nothing.
FirebaseAnnouncement::Token FirebaseAnnouncement::add(std::function<void()> handler) {
    {
        std::lock_guard lock(mutex_);
        if (!announced_) {
            handlers_.emplace_back(nextToken_, std::move(handler));
            return nextToken_++;
        }
    }
    // Runs after the lock is released, because the mutex is not recursive and the handler may call
    // back into this object.
    RunGuarded(handler);
    return 0;
}

void FirebaseAnnouncement::remove(Token token) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

bool FirebaseAnnouncement::announced() const {
    std::lock_guard lock(mutex_);
    return announced_;
}

void FirebaseAnnouncement::Announce() {
    std::vector<std::pair<Token, std::function<void()>>> handlers;
    {
        std::lock_guard lock(mutex_);
        if (announced_)
            return;
        announced_ = true;
        // Once swapped out, a handler can no longer be withdrawn by remove.
        handlers.swap(handlers_);
    }
    for (const auto& [token, handler] : handlers)
        RunGuarded(handler);
}

}  // namespace analytics
