// A second logger switched by the FFLoggerSettings asset, with its own switch for lines
// that carry sensitive data (identifiers). Lines go to the engine log with "###" in front,
// and "[!]" after it for sensitive ones.
#pragma once

#include <string>

namespace foundation {

class FFLogger {
public:
    // Written when (the settings allow logging, or `isForced`) and (the settings allow
    // sensitive data, or the line has none).
    static void Log(const std::string& msg, bool isSensitiveData = false, bool isForced = false);
};

class FFDebug {
public:
    static void Log(const std::string& msg) { FFLogger::Log(msg, false, false); }
};

}  // namespace foundation
