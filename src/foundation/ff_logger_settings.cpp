/*
 * Finds the settings asset on first need and keeps a reference to it, which both switches read
 * through instance(). A world reset drops the reference, so the next query searches again.
 */
#include "foundation/ff_logger_settings.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "foundation/debug.h"

namespace foundation {

FFLoggerSettings* FFLoggerSettings::instance() {
    EnsureResetHook();
    if (FFLoggerSettings* cached = _instance.get())
        return cached;
    const std::vector<FFLoggerSettings*> found =
        engine::Resources::LoadAll<FFLoggerSettings>("FFLoggerSettings");
    if (found.size() == 1) {
        _instance = found.front();
    } else if (found.size() > 1) {
        // Errors go through Debug, which does not consult these settings, so reporting from here
        // cannot call back into the search.
        Debug::LogError("Found more than 1 FFLoggerSettings !!!");
    } else {
        Debug::LogError("Found NO FFLoggerSettings !!!");
    }
    // A failed search therefore logs two lines: the specific cause above, then this one.
    if (!_instance)
        Debug::LogError("Not found FFLoggerSettings !!!");
    return _instance.get();
}

bool FFLoggerSettings::IsLog() {
    const FFLoggerSettings* settings = instance();
    return settings && settings->isLog;
}

bool FFLoggerSettings::IsLogSensitiveData() {
    const FFLoggerSettings* settings = instance();
    return settings && settings->isLogSensitiveData;
}

void FFLoggerSettings::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] { _instance = engine::Ref<FFLoggerSettings>(); });
        return true;
    }();
    (void)registered;
}

}  // namespace foundation
