#include "prompts/mobile_native_popups_controller.h"

#include <utility>

#include "engine/core/world.h"
#include "foundation/routines.h"
#include "platform/native_dialogs.h"
#include "platform/service.h"

namespace prompts {

void MobileNativePopupsController::ShowMessage(const std::string& title, const std::string& message,
                                               const std::string& btText,
                                               std::function<void()> onAction,
                                               std::function<void()> onDismiss) {
    EnsureResetHook();
    _isShowingNow = true;
    engine::Ref<MobileNativePopupsController> self(this);
    auto then = [self](const std::function<void()>& callback) {
        return [self, callback] {
            if (self)
                self->_OnHide();
            if (callback)
                callback();
        };
    };
    platform::AlertDialog dialog{title, message, {{btText, then(onAction)}}, then(onDismiss)};
    platform::Service<platform::INativeDialogs>::Get().ShowAlert(std::move(dialog));
}

void MobileNativePopupsController::_OnHide() {
    foundation::Routines::ActionDelayed([] { _isShowingNow = false; }, TIME_DELAY);
}

void MobileNativePopupsController::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] { _isShowingNow = false; });
        return true;
    }();
    (void)registered;
}

}  // namespace prompts
