// A timing recorder kept for its callers; recording is switched off, so its operations
// do nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace foundation {

class PerformanceRecoder {
public:
    static void SetStart(const std::string& /*strSourceCode*/) {}
    static void SetEnd(const std::string& /*strSourceCode*/, int64_t /*mills*/) {}
    static void reportToLog() {}

    // _datas: milliseconds by source text.
    static std::map<std::string, int64_t>& datas();
};

}  // namespace foundation
