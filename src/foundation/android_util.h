// InternalUtil on Android: the device's manufacturer and API level, taken from the
// Android bridge at initialisation, and whether the device counts as slow.
#pragma once

#include "foundation/internal_util.h"

namespace foundation {

class AndroidUtil : public InternalUtil {
public:
    const std::string& MANUFACTURER() const { return _MANUFACTURER; }
    int SDK_LEVEL() const { return _SDK_LEVEL; }
    bool hasLowPerformanceDevice() const { return _hasLowPerformanceDevice; }

    void OnInitialize() override;
    bool vibrate_start(int64_t milliseconds, int64_t delay, int repeat) override;
    void vibrate_stop() override;

private:
    std::string _MANUFACTURER;
    int _SDK_LEVEL = 19;
    bool _hasLowPerformanceDevice = false;
};

}  // namespace foundation
