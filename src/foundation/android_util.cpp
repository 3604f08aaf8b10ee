/*
 * Reads device facts from the platform bridge once at start-up to classify the device as slow or
 * not, and forwards vibration requests to Vibration.
 */
#include "foundation/android_util.h"

#include "foundation/android_device.h"
#include "foundation/vibration.h"
#include "platform/android_bridge.h"
#include "platform/service.h"

namespace foundation {
namespace {

constexpr int kLastSlowApiLevel = 20;

}  // namespace

void AndroidUtil::OnInitialize() {
    InternalUtil::OnInitialize();
    const platform::IAndroidBridge& bridge = platform::Service<platform::IAndroidBridge>::Get();
    _MANUFACTURER = bridge.Manufacturer();
    _SDK_LEVEL = bridge.ApiLevel();
    // API level 20 or lower counts as slow whatever the model; from 21 on the model list decides.
    // _BUILD_MODEL is not assigned here, so it must be set before this point.
    _hasLowPerformanceDevice =
        _SDK_LEVEL <= kLastSlowApiLevel ||
        AndroidDevice::checkLowPerformanceDevice(_MANUFACTURER, _BUILD_MODEL);
}

// Only the duration is used; the other two arguments are ignored, and the result is always true.
bool AndroidUtil::vibrate_start(int64_t milliseconds, int64_t, int) {
    Vibration::Vibrate(milliseconds);
    return true;
}

void AndroidUtil::vibrate_stop() {
    Vibration::Cancel();
}

}  // namespace foundation
