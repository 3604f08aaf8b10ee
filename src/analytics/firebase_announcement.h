// A readiness announcement made once, possibly on an SDK worker thread, while the main
// thread subscribes. A handler added after the announcement runs at once on the adding
// thread, so a late subscriber is never left waiting. Handlers of the announcement run on
// the announcing thread, outside the lock; one that throws is logged and the rest run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace analytics {

class FirebaseAnnouncement {
public:
    using Token = uint64_t;

    // The handler's token; 0 when it ran at once because the announcement was made.
    Token add(std::function<void()> handler);
    void remove(Token token);
    bool announced() const;

    // Runs every handler once; later calls do nothing.
    void Announce();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, std::function<void()>>> handlers_;
    Token nextToken_ = 1;
    bool announced_ = false;
};

}  // namespace analytics
