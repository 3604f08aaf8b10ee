// Collects the engine log lines written while it lives, so tests assert on what the
// system prints.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace spindrop::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    std::vector<std::string> lines(engine::LogLevel level) const;
    // True when some line contains `fragment`.
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> entries_;
    int token_;
};

}  // namespace spindrop::test
