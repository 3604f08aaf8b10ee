// The vibration entry point: a scene singleton holding the platform's vibrator.
#pragma once

#include <memory>

#include "foundation/haptic_types.h"
#include "foundation/singleton_component.h"

namespace foundation {

class Vibration : public SingletonComponent<Vibration> {
public:
    static void Vibrate(int64_t duration);  // milliseconds
    static void Haptic(HapticTypes type);
    // Stops any running vibration of the Android vibrator.
    static void Cancel();

    void AwakeSingleton() override;

private:
    std::shared_ptr<IVibrator> _v;  // shared, so a cloned manager keeps a copyable field
};

}  // namespace foundation
