/*
 * Keeps the latest lines in one mutex-guarded LogState and mirrors them into a text element of the
 * scene. Logging appends a line and marks the view stale; RefreshLogView then takes the joined
 * text and clears the mark, either straight after logging on the main thread or at the end of a
 * frame. Hooks registered at load clear the list on reset and keep track of which thread is the
 * main one.
 */
#include "foundation/debug.h"

#include <deque>
#include <mutex>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/thread_id.h"

namespace foundation {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;  // _logList
    bool viewStale = false;         // lines changed since the "LogUI" text was set
};

LogState& State() {
    static LogState state;
    return state;
}

std::string JoinLines(const std::deque<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Frame thread only: it searches the scene.
void RefreshLogView() {
    LogState& state = State();
    std::string text;
    {
        // The text is copied under the lock, which is released before the scene search, so threads
        // that log do not wait for it.
        std::lock_guard lock(state.mutex);
        if (!state.viewStale)
            return;
        state.viewStale = false;
        text = JoinLines(state.lines);
    }
    engine::GameObject* view = engine::GameObject::Find("LogUI");
    if (!view)
        return;
    if (auto* element = view->GetComponent<engine::Text>())
        element->text = std::move(text);
}

// Registered while the program loads, so lines logged first from a worker thread are
// still cleared on reset and shown by the next frame.
const bool kHooksRegistered = [] {
    engine::World::AddResetHook([] {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        state.lines.clear();
        state.viewStale = false;
    });
    // LogOutput relies on this mark to decide whether it may touch the scene itself.
    engine::World::Get().AddPhaseHook(engine::FramePhase::FrameStart,
                                      [] { MarkCurrentThreadAsMain(); });
    engine::World::Get().AddPhaseHook(engine::FramePhase::EndOfFrame, [] { RefreshLogView(); });
    return true;
}();

}  // namespace

void Debug::Log(std::string_view text) {
    engine::Log::Info(text);
    LogOutput(text);
}

void Debug::LogWarning(std::string_view text) {
    LogOutput("[Warning] " + std::string(text));
}

void Debug::LogError(std::string_view text) {
    LogOutput("[Error] " + std::string(text));
}

void Debug::LogOutput(std::string_view text) {
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        // Dropping before appending keeps the list at 11 lines at most: the twelfth line pushes
        // out the first.
        if (state.lines.size() >= kMaxLines)
            state.lines.pop_front();
        state.lines.emplace_back(text);
        state.viewStale = true;
    }
    // The block above has already released the mutex. RefreshLogView locks it again, and a
    // std::mutex held by the same thread would deadlock.
    if (IsMainThread())
        RefreshLogView();
}

std::vector<std::string> Debug::logList() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.lines.begin(), state.lines.end()};
}

}  // namespace foundation
