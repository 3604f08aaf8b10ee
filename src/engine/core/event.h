// Multicast event: `add` returns a token that `remove` takes. A handler that throws is
// logged and the remaining handlers still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

namespace detail {
// `event` tells one event from another, so each fault is counted where it repeats.
void LogEventHandlerException(const void* event, const char* what);
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken add(Handler handler) {
        const EventToken token = nextToken_++;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void remove(EventToken token) {
        for (auto& entry : handlers_) {
            if (entry.token == token)
                entry.handler.reset();
        }
        Compact();
    }
    void clear() {
        for (auto& entry : handlers_)
            entry.handler.reset();
        Compact();
    }
    bool empty() const { return size() == 0; }
    size_t size() const {
        size_t live = 0;
        for (const auto& entry : handlers_)
            live += entry.handler ? 1 : 0;
        return live;
    }

    // Handlers added while raising first run on the next raise; removed ones stop at once.
    void Invoke(Args... args) {
        ++raising_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy of the pointer keeps the handler alive if it removes itself.
            const std::shared_ptr<Handler> handler = handlers_[i].handler;
            if (!handler)
                continue;
            try {
                (*handler)(args...);
            } catch (const std::exception& e) {
                detail::LogEventHandlerException(this, e.what());
            } catch (...) {
                detail::LogEventHandlerException(this, "unknown exception");
            }
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;  // null once removed
    };
    void Compact() {
        if (raising_ == 0)
            std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    }

    std::vector<Entry> handlers_;
    EventToken nextToken_ = 1;
    int raising_ = 0;
};

}  // namespace engine
