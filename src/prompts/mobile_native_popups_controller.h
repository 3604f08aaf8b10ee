// Native alert dialogs, one at a time; `isShowingNow` holds while one is on screen and
// for a short release time after it closes.
#pragma once

#include <functional>
#include <string>

#include "foundation/singleton_component.h"

namespace prompts {

class MobileNativePopupsController
    : public foundation::SingletonComponent<MobileNativePopupsController> {
public:
    static constexpr float TIME_DELAY = 0.3f;

    static bool isShowingNow() { return _isShowingNow; }

    // One button; `onAction` runs on its press, `onDismiss` when the dialog is dismissed.
    void ShowMessage(const std::string& title, const std::string& message,
                     const std::string& btText, std::function<void()> onAction,
                     std::function<void()> onDismiss);

private:
    void _OnHide();
    static void EnsureResetHook();

    inline static bool _isShowingNow = false;
};

}  // namespace prompts
