#include "foundation/debug.h"

#include <array>
#include <mutex>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/thread_id.h"

namespace foundation {
namespace {

// The last kMaxLines lines in a ring whose strings keep their storage, so a steady stream
// of lines allocates nothing once each slot has held a line as long.
struct LogState {
    std::mutex mutex;
    std::array<std::string, Debug::kMaxLines> lines;  // _logList, oldest at `first`
    size_t first = 0;
    size_t count = 0;
    bool viewStale = false;  // lines changed since the "LogUI" text was set
    std::string joined;      // frame thread only: the view's text before it is copied
};

LogState& State() {
    static LogState state;
    return state;
}

template <class Visit>
void ForEachLine(const LogState& state, Visit visit) {
    for (size_t i = 0; i < state.count; ++i)
        visit(state.lines[(state.first + i) % state.lines.size()]);
}

// Frame thread only: it searches the scene. Without a view nothing is joined.
void RefreshLogView() {
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.viewStale)
            return;
        state.viewStale = false;
    }
    engine::GameObject* view = engine::GameObject::Find("LogUI");
    auto* element = view ? view->GetComponent<engine::Text>() : nullptr;
    if (!element)
        return;
    {
        std::lock_guard lock(state.mutex);
        state.joined.clear();
        ForEachLine(state, [&state](const std::string& line) {
            state.joined += line;
            state.joined += '\n';
        });
    }
    element->text = state.joined;
}

// Registered while the program loads, so lines logged first from a worker thread are
// still cleared on reset and shown by the next frame.
const bool kHooksRegistered = [] {
    engine::World::AddResetHook([] {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        state.first = 0;
        state.count = 0;
        state.viewStale = false;
    });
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

void Debug::LogParts(std::initializer_list<std::string_view> parts) {
    LogParts(std::span<const std::string_view>(parts.begin(), parts.size()));
}

void Debug::LogParts(std::span<const std::string_view> parts) {
    thread_local std::string line;
    thread_local bool joining = false;
    // A sink that logs from inside the line gets a line of its own.
    if (joining) {
        std::string own;
        for (std::string_view part : parts)
            own += part;
        Log(own);
        return;
    }
    joining = true;
    line.clear();
    for (std::string_view part : parts)
        line += part;
    Log(line);
    joining = false;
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
        if (state.count == state.lines.size()) {
            state.lines[state.first].assign(text);
            state.first = (state.first + 1) % state.lines.size();
        } else {
            state.lines[(state.first + state.count) % state.lines.size()].assign(text);
            ++state.count;
        }
        state.viewStale = true;
    }
    if (IsMainThread())
        RefreshLogView();
}

std::vector<std::string> Debug::logList() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<std::string> lines;
    lines.reserve(state.count);
    ForEachLine(state, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

}  // namespace foundation
