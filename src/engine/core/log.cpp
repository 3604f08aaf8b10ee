/*
 * Keeps one process-wide log state behind a mutex and sends each line to standard error, an
 * optional file and the registered sinks. The level helpers forward to Write, which serves the
 * first two under the lock, then calls copies of the sinks with the lock released. The setters
 * take the same lock, so a change never lands in the middle of a line.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextToken = 1;
    bool stderrEnabled = true;
    LogLevel stderrMinimum = LogLevel::Info;
    std::ofstream file;
    std::string filePath;
    bool fileFailed = false;  // reported once; SetFile starts again
};

// Built on first use, so a static initialiser elsewhere can already log.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    std::vector<LogSink> sinks;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.stderrEnabled && level >= s.stderrMinimum) {
            // A string_view need not end in a zero byte, so its length is passed too.
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(text.size()), text.data());
        }
        if (s.file.is_open() && !s.fileFailed) {
            s.file << '[' << LogLevelName(level) << "] " << text << '\n';
            // Flushing each line makes a refused write show up in the check below instead of
            // lingering in the buffer.
            s.file.flush();
            if (!s.file) {
                s.fileFailed = true;
                // Printed directly: Log::Error would lock the mutex this thread already holds.
                std::fprintf(stderr, "[error] Cannot write the log file %s any more\n",
                             s.filePath.c_str());
            }
        }
        if (s.sinks.empty())
            return;  // the usual case in a frame: no copy of the line or the sinks
        sinks.reserve(s.sinks.size());
        for (auto& [token, sink] : s.sinks)
            sinks.push_back(sink);
    }
    // Sinks run outside the lock so a sink may log or add sinks itself.
    const std::string line(text);
    for (auto& sink : sinks)
        sink(level, line);
}

int Log::AddSink(LogSink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens count up, so removing a stale one cannot take out a newer sink.
    const int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

void Log::SetStderrLevel(LogLevel minimum) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrMinimum = minimum;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    s.file.clear();
    s.filePath = path;
    s.fileFailed = false;
    // Stopping counts as success; Write skips a file that is not open.
    if (path.empty())
        return true;
    s.file.open(path, std::ios::trunc);
    return s.file.is_open();
}

}  // namespace engine
