// The operating system's own dialogs, one at a time. Every request becomes a deferred
// show that runs at once when the screen is free or waits in order; a dialog's slot is
// held for TIME_DELAY game seconds after it closes. `isShowingNow` tells others (the VPN
// gate, the ad manager) that a dialog is up or its release is pending.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace prompts {

// One button of a custom dialog.
struct NativePopupAction {
    std::string buttonText;
    std::function<void()> action;  // may be empty
};

class MobileNativePopupsController final
    : public foundation::SingletonComponent<MobileNativePopupsController> {
public:
    static constexpr float TIME_DELAY = 0.3f;  // game seconds between two dialogs

    // Every callback may be empty. Exactly one runs per dialog; a second answer from the
    // dialog service is logged and ignored.
    void ShowMessage(const std::string& title, const std::string& message,
                     const std::string& btText, std::function<void()> onAction,
                     std::function<void()> onDismiss);
    void ShowDialog(const std::string& title, const std::string& message, const std::string& btOne,
                    const std::string& btTwo, std::function<void()> onActionFirst,
                    std::function<void()> onActionSecond, std::function<void()> onDismiss);
    // One button per action, in array order.
    void ShowCustom(const std::string& title, const std::string& message,
                    std::vector<NativePopupAction> actions, std::function<void()> onDismiss);
    // The store's rate dialog, pointing at appLink(); the dialog service opens the store.
    void ShowRate(const std::string& title, const std::string& message, const std::string& btRate,
                  const std::string& btCancell, const std::string& btLater,
                  std::function<void()> onRate, std::function<void()> onCancelled,
                  std::function<void()> onLater);

    // This app's page in the store.
    static std::string appLink();

    // A dialog is on screen or its release is pending.
    static bool isShowingNow();

    // Shows `show` now if the slot is free, else queues it.
    void EnqueueMessage(std::function<void()> show);

private:
    // `callback` wrapped to run once for its dialog and release the slot; `answered` is
    // shared by all the callbacks of one dialog, so a second answer is dropped.
    std::function<void()> Answered(std::shared_ptr<bool> answered, std::function<void()> callback);
    void _OnHide();
    void CheckQueue();
    void ShowNow(std::function<void()> show);
    engine::Task Release();
    engine::Task CheckQueueAfter(float seconds);

    std::deque<std::function<void()>> _msgQueue;
    double timeShow = -1000;  // game seconds when the last dialog was shown or hidden
};

}  // namespace prompts
