// Switches of FFLogger: a settings asset registered in the resources under the name
// "FFLoggerSettings". Without one both switches read false.
#pragma once

#include "engine/core/object.h"

namespace foundation {

class FFLoggerSettings : public engine::Object {
public:
    bool isLog = false;               // ordinary lines are written
    bool isLogSensitiveData = false;  // lines marked sensitive are written too

    // The one stored asset; searched again on every call until exactly one is found,
    // each failed search reported through Debug::LogError.
    static FFLoggerSettings* instance();
    static bool IsLog();
    static bool IsLogSensitiveData();

private:
    static void EnsureResetHook();

    inline static engine::Ref<FFLoggerSettings> _instance;
};

}  // namespace foundation
