/*
 * Owns the single InternalUtil through a static Holder that starts out with an AndroidUtil. The
 * static calls reach that object through its virtual methods. Release empties the holder, and only
 * the world-reset hook fills it again.
 */
#include "foundation/internal_util.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "foundation/android_util.h"
#include "foundation/debug.h"
#include "foundation/vibration.h"

namespace foundation {
namespace {

struct Holder {
    std::unique_ptr<InternalUtil> instance = std::make_unique<AndroidUtil>();
};

Holder& TheHolder() {
    static Holder holder;
    static const bool resetRegistered = [] {
        engine::World::AddResetHook([] { holder.instance = std::make_unique<AndroidUtil>(); });
        return true;
    }();
    (void)resetRegistered;
    return holder;
}

}  // namespace

// Null between Release and the next world reset, so callers check the result.
InternalUtil* InternalUtil::Instance() {
    return TheHolder().instance.get();
}

void InternalUtil::Initialize() {
    if (InternalUtil* util = Instance())
        util->OnInitialize();
}

void InternalUtil::Release() {
    Holder& holder = TheHolder();
    // A second Release finds the holder empty and does nothing.
    if (!holder.instance)
        return;
    // The virtual call comes before the reset, while the object still exists.
    holder.instance->OnRelease();
    holder.instance.reset();
}

void InternalUtil::OnRelease() {
    Debug::Log("[InternalUtil] Release ...");
}

void InternalUtil::OnInitialize() {
    Debug::Log("[InternalUtil] Initialize ...");
    _BUILD_MODEL = engine::Application::deviceModel();
    _packageName = engine::Application::identifier();
    _packageVersion = engine::Application::version();
    _packageBundleCode = 0;
}

// This base version passes only the duration on to Vibration and reports true without waiting for
// a result.
bool InternalUtil::vibrate_start(int64_t milliseconds, int64_t, int) {
    Vibration::Vibrate(milliseconds);
    Debug::Log("[InternalUtil] vibrate ...");
    return true;
}

}  // namespace foundation
