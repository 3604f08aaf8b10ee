/*
 * Registers a sink with the engine log for the object's lifetime, keeps each line with its level
 * and answers queries under one mutex.
 */
#include "support/log_capture.h"

namespace spindrop::test {

LogCapture::LogCapture() {
    // The sink captures `this`, so the object must stay at one address and remove the sink when
    // destroyed.
    token_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
        std::lock_guard lock(mutex_);
        entries_.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(token_);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& [level, line] : entries_)
        result.push_back(line);
    return result;
}

std::vector<std::string> LogCapture::lines(engine::LogLevel wanted) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& [level, line] : entries_) {
        if (level == wanted)
            result.push_back(line);
    }
    return result;
}

// Takes no lock itself: Count locks, and locking this mutex twice on one thread would deadlock.
bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [level, line] : entries_) {
        // Counts lines, not occurrences, so a fragment found twice in one line adds one.
        if (line.find(fragment) != std::string::npos)
            ++n;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace spindrop::test
