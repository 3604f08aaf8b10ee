// One queued hand-over to the main thread: a callback list, its argument and a priority
// (lower runs first). Callbacks may be added and removed from any thread without a lock.
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/sync_event_args.h"

namespace foundation {

class SyncBaseHandler {
public:
    virtual ~SyncBaseHandler() = default;
    virtual const SyncEventArgs& args() const = 0;
    virtual SyncEventHandler<SyncEventArgs> handler() const = 0;
};

class SyncHandler final : public SyncBaseHandler {
public:
    SyncHandler(SyncEventHandler<SyncEventArgs> handler, SyncEventArgs args, int priority = 0);

    const SyncEventArgs& args() const override { return _args; }
    // One callback running every member of the list, in the order they were added.
    SyncEventHandler<SyncEventArgs> handler() const override;
    int priority() const { return _priority; }

    // Returns a token for RemoveHandler.
    uint64_t AddHandler(SyncEventHandler<SyncEventArgs> member);
    void RemoveHandler(uint64_t token);

    // Runs the callbacks with the stored argument (main thread).
    void exe(const std::any& sender);

    const std::string name;  // of the callback given at construction, for log lines
    std::atomic<bool> completed{false};

private:
    struct Member {
        uint64_t token;
        SyncEventHandler<SyncEventArgs> callback;
    };
    using MemberList = std::vector<Member>;

    // Replaced whole on every change, by compare-and-swap.
    std::atomic<std::shared_ptr<const MemberList>> _handler;
    std::atomic<uint64_t> nextToken_{1};
    SyncEventArgs _args;
    int _priority;
};

}  // namespace foundation
