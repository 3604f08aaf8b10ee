/*
 * Calls a list of callbacks with one stored set of arguments. The list is never changed in place:
 * adding and removing build a copy and swap it in atomically, while exe() and the callable from
 * handler() walk the snapshot they loaded. A callback may therefore add or remove members during a
 * call, which takes effect on the next exe().
 */
#include "foundation/sync_handler.h"

namespace foundation {

SyncHandler::SyncHandler(SyncEventHandler<SyncEventArgs> handler, SyncEventArgs args, int priority)
    : name(handler.name()),
      _handler(std::make_shared<const MemberList>()),
      _args(std::move(args)),
      _priority(priority) {
    // An empty handler gives its name but no member, since calling an empty std::function throws.
    if (handler)
        AddHandler(std::move(handler));
}

SyncEventHandler<SyncEventArgs> SyncHandler::handler() const {
    std::shared_ptr<const MemberList> members = _handler.load();
    return {name, [members](const std::any& sender, SyncEventArgs& e) {
                for (const Member& m : *members)
                    m.callback(sender, e);
            }};
}

uint64_t SyncHandler::AddHandler(SyncEventHandler<SyncEventArgs> member) {
    const uint64_t token = nextToken_.fetch_add(1);
    std::shared_ptr<const MemberList> current = _handler.load();
    std::shared_ptr<const MemberList> next;
    do {
        auto grown = std::make_shared<MemberList>(*current);
        // `member` is copied, not moved, because a failed exchange repeats the loop. The failure
        // also reloads `current`, so the next copy includes the other thread's change.
        grown->push_back({token, member});
        next = std::move(grown);
    } while (!_handler.compare_exchange_weak(current, next));
    return token;
}

void SyncHandler::RemoveHandler(uint64_t token) {
    std::shared_ptr<const MemberList> current = _handler.load();
    std::shared_ptr<const MemberList> next;
    do {
        auto shrunk = std::make_shared<MemberList>(*current);
        // An unknown token matches nothing and leaves the members as they were.
        std::erase_if(*shrunk, [token](const Member& m) { return m.token == token; });
        next = std::move(shrunk);
    } while (!_handler.compare_exchange_weak(current, next));
}

void SyncHandler::exe(const std::any& sender) {
    std::shared_ptr<const MemberList> members = _handler.load();
    // The callbacks share `_args` by reference, so what one changes is seen by the next and by
    // later runs.
    for (const Member& m : *members)
        m.callback(sender, _args);
}

}  // namespace foundation
