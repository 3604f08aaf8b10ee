// The listener list of a UI control (a button's onClick, a toggle's onValueChanged). A
// listener that throws is logged and the others still run.
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    EventToken AddListener(std::function<void(Args...)> listener) {
        return listeners_.add(std::move(listener));
    }
    void RemoveListener(EventToken token) { listeners_.remove(token); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) { listeners_.Invoke(args...); }

private:
    Event<Args...> listeners_;
};

}  // namespace engine
