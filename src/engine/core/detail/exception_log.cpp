#include "engine/core/detail/exception_log.h"

#include <map>
#include <mutex>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::detail {
namespace {

constexpr double kCountInterval = 10.0;  // unscaled game seconds
// Distinct faults kept; past this the oldest knowledge is dropped, so the log stays
// bounded even when thousands of clones each throw once.
constexpr size_t kMaxKinds = 1024;

using Kind = std::tuple<const void*, std::string, std::string>;

struct Seen {
    double lastLine = 0;
    long long repeats = 0;  // since the last line
};

std::mutex mutex;
std::map<Kind, Seen, std::less<>> seen;

}  // namespace

void LogEscapedException(const void* source, std::string_view hook, std::string_view what,
                         const std::string& line) {
    const double now = Time::unscaledTime();
    std::string text;
    {
        const std::lock_guard lock(mutex);
        Kind kind{source, std::string(hook), std::string(what)};
        auto it = seen.find(kind);
        if (it == seen.end()) {
            if (seen.size() >= kMaxKinds)
                seen.clear();
            seen.emplace(std::move(kind), Seen{now, 0});
            text = line;
        } else {
            Seen& kindSeen = it->second;
            ++kindSeen.repeats;
            if (now - kindSeen.lastLine >= kCountInterval) {
                text = line + " (" + std::to_string(kindSeen.repeats) + " more times in the last " +
                       std::to_string(int(now - kindSeen.lastLine)) + " s)";
                kindSeen = Seen{now, 0};
            }
        }
    }
    if (!text.empty())
        Log::Error(text);
}

void ResetEscapedExceptions() {
    const std::lock_guard lock(mutex);
    seen.clear();
}

}  // namespace engine::detail
