#include "prompts/mobile_native_popups_controller.h"

#include "platform/native_dialogs.h"
#include "platform/service.h"

namespace prompts {

void MobileNativePopupsController::ShowMessage(const std::string& title, const std::string& message,
                                               const std::string& btText,
                                               std::function<void()> onAction,
                                               std::function<void()> onDismiss) {
    platform::Service<platform::INativeDialogs>::Get().ShowAlert(
        {title, message, {{btText, std::move(onAction)}}, std::move(onDismiss)});
}

}  // namespace prompts
