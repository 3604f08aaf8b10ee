// The engine log: one line per entry, safe from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks receive every line; the token removes the sink again.
    static int AddSink(LogSink sink);
    static void RemoveSink(int token);
    // Standard error is the default sink; tests and the headless runner may silence it.
    static void SetStderrEnabled(bool enabled);
    // Lines below this level skip standard error (the file and the sinks still get them).
    static void SetStderrLevel(LogLevel minimum);
    // Also write every line to this file, emptied at open (empty path: stop). A write it
    // later refuses (a full disk) is reported once on standard error and the file is left
    // alone.
    static bool SetFile(const std::string& path);
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
