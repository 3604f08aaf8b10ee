/*
 * Static calls go to the scene instance's vibrator and do nothing while there is none; cancelling
 * needs no instance, as it goes straight to the Android class.
 */
#include "foundation/vibration.h"

#include "foundation/vibrator_android.h"

namespace foundation {

void Vibration::AwakeSingleton() {
    _v = std::make_shared<VibratorAndroid>();
}

void Vibration::Vibrate(int64_t duration) {
    if (Vibration* self = instance(); self && self->_v)
        self->_v->Vibrate(duration);
}

void Vibration::Haptic(HapticTypes type) {
    if (Vibration* self = instance(); self && self->_v)
        self->_v->Haptic(type);
}

void Vibration::Cancel() {
    VibratorAndroid::Cancel();
}

}  // namespace foundation
