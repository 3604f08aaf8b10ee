// Multicast event: `add` returns a token that `remove` takes. A handler that throws is
// logged and the remaining handlers still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

namespace detail {
void LogEventHandlerException(const char* what);
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken add(Handler handler) {
        const EventToken token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }
    void remove(EventToken token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }

    // Handlers added or removed while raising take effect from the next raise.
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& [token, handler] : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                detail::LogEventHandlerException(e.what());
            } catch (...) {
                detail::LogEventHandlerException("unknown exception");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<EventToken, Handler>> handlers_;
    EventToken nextToken_ = 1;
};

}  // namespace engine
