// The log every part of the game writes to. Lines are also kept in a short list that is
// mirrored into the text of the scene object named "LogUI" when there is one.
//
// Safe from any thread: a line reaches the engine log and the list at once; the on-screen
// text is refreshed on the frame thread only (at once when logging from it, otherwise at
// the end of the next frame).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class Debug {
public:
    static constexpr size_t kMaxLines = 11;

    // Engine log (informational), then the list.
    static void Log(std::string_view text);
    // The same for a line joined from `parts`, in a buffer that keeps its storage: a line
    // logged every frame allocates nothing.
    static void LogParts(std::initializer_list<std::string_view> parts);
    static void LogParts(std::span<const std::string_view> parts);
    // The list only, with "[Warning] " in front; nothing reaches the engine log.
    static void LogWarning(std::string_view text);
    // The list only, with "[Error] " in front; nothing reaches the engine log.
    static void LogError(std::string_view text);
    // Appends to the list, dropping the oldest line beyond kMaxLines.
    static void LogOutput(std::string_view text);

    // A copy of the kept lines, oldest first.
    static std::vector<std::string> logList();
};

}  // namespace foundation
