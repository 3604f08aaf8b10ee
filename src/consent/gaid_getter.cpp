#include "consent/gaid_getter.h"

#include <deque>
#include <utility>

#include "engine/core/world.h"

namespace consent {
namespace {

struct State {
    bool isSet = false;
    std::string id;
    std::deque<std::function<void()>> queue;
};

State& Current() {
    static State state;
    static const bool hooked = [] {
        engine::World::AddResetHook([] { Current() = State{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

bool GAIDGetter::isGaidSet() {
    return Current().isSet;
}

std::string GAIDGetter::gaid() {
    return Current().id;
}

void GAIDGetter::ExecuteOnGaid(std::function<void()> a) {
    if (Current().isSet) {
        a();
        return;
    }
    Current().queue.push_back(std::move(a));
}

void GAIDGetter::SubmitGaid(const std::string& id) {
    State& state = Current();
    state.isSet = true;
    state.id = id;
    while (!state.queue.empty()) {
        auto task = std::move(state.queue.front());
        state.queue.pop_front();
        task();
    }
}

}  // namespace consent
