// The operating system's alert dialogs. Interim: one-button messages straight to the
// native dialogs, until the popup queue lands.
#pragma once

#include <functional>
#include <string>

#include "foundation/singleton_component.h"

namespace prompts {

class MobileNativePopupsController final
    : public foundation::SingletonComponent<MobileNativePopupsController> {
public:
    void ShowMessage(const std::string& title, const std::string& message,
                     const std::string& btText, std::function<void()> onAction,
                     std::function<void()> onDismiss);
};

}  // namespace prompts
