/*
 * Shows native popups one at a time, with a pause of TIME_DELAY between them. Each Show call wraps
 * its dialog in a closure, which EnqueueMessage runs at once or queues. An answer runs the
 * caller's callback, then _OnHide, whose Release waits out the pause, clears the showing flag and
 * lets CheckQueue start the next closure.
 */
#include "prompts/mobile_native_popups_controller.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "foundation/store_link.h"
#include "platform/native_dialogs.h"
#include "platform/service.h"

namespace prompts {
namespace {

// One flag for all controllers. The hook, registered on first use, lowers it on a world reset, so
// a popup open at that moment does not block those of the next world.
bool& ShowingNow() {
    static bool showing = false;
    static const bool registered = [] {
        engine::World::AddResetHook([] { showing = false; });
        return true;
    }();
    (void)registered;
    return showing;
}

platform::INativeDialogs& Dialogs() {
    return platform::Service<platform::INativeDialogs>::Get();
}

}  // namespace

void MobileNativePopupsController::ShowMessage(const std::string& title, const std::string& message,
                                               const std::string& btText,
                                               std::function<void()> onAction,
                                               std::function<void()> onDismiss) {
    ShowCustom(title, message, {{btText, std::move(onAction)}}, std::move(onDismiss));
}

void MobileNativePopupsController::ShowDialog(const std::string& title, const std::string& message,
                                              const std::string& btOne, const std::string& btTwo,
                                              std::function<void()> onActionFirst,
                                              std::function<void()> onActionSecond,
                                              std::function<void()> onDismiss) {
    ShowCustom(title, message,
               {{btOne, std::move(onActionFirst)}, {btTwo, std::move(onActionSecond)}},
               std::move(onDismiss));
}

void MobileNativePopupsController::ShowCustom(const std::string& title, const std::string& message,
                                              std::vector<NativePopupAction> actions,
                                              std::function<void()> onDismiss) {
    EnqueueMessage(
        [this, title, message, actions = std::move(actions), onDismiss = std::move(onDismiss)] {
            // One flag per showing, shared by the buttons and the dismissal, so whichever comes
            // first is the only answer that counts.
            const auto answered = std::make_shared<bool>(false);
            platform::AlertDialog dialog{.title = title, .message = message};
            for (const NativePopupAction& entry : actions)
                dialog.buttons.push_back({entry.buttonText, Answered(answered, entry.action)});
            dialog.onDismiss = Answered(answered, onDismiss);
            Dialogs().ShowAlert(std::move(dialog));
        });
}

void MobileNativePopupsController::ShowRate(const std::string& title, const std::string& message,
                                            const std::string& btRate, const std::string& btCancell,
                                            const std::string& btLater,
                                            std::function<void()> onRate,
                                            std::function<void()> onCancelled,
                                            std::function<void()> onLater) {
    // Captures by value because the closure may run long after the caller's strings are gone. The
    // store link is worked out when the dialog is shown, not when it is queued.
    EnqueueMessage([=, this] {
        const auto answered = std::make_shared<bool>(false);
        Dialogs().ShowRate({
            .title = title,
            .message = message,
            .rateText = btRate,
            .declineText = btCancell,
            .remindText = btLater,
            .storeUrl = appLink(),
            .onRate = Answered(answered, onRate),
            .onDecline = Answered(answered, onCancelled),
            .onRemind = Answered(answered, onLater),
            .onDismiss =
                Answered(answered, [] { foundation::Debug::Log("rate us dialog dismissed!"); }),
        });
    });
}

std::string MobileNativePopupsController::appLink() {
    return foundation::StoreAppLink(engine::Application::identifier());
}

bool MobileNativePopupsController::isShowingNow() {
    return ShowingNow();
}

std::function<void()> MobileNativePopupsController::Answered(std::shared_ptr<bool> answered,
                                                             std::function<void()> callback) {
    // Held as a reference that can be tested, because the answer may come when the controller no
    // longer exists; the callback still runs then, and only _OnHide is skipped.
    engine::Ref<MobileNativePopupsController> owner(this);
    return [answered = std::move(answered), owner, callback = std::move(callback)] {
        if (*answered) {
            foundation::Debug::Log("Native popup: a second answer to one dialog is ignored");
            return;
        }
        *answered = true;
        // Runs while the showing flag is still up, so a popup requested from inside the callback
        // is queued instead of appearing at once.
        if (callback)
            callback();
        if (owner)
            owner->_OnHide();
    };
}

void MobileNativePopupsController::EnqueueMessage(std::function<void()> show) {
    // Both conditions are needed: no popup may be up, and more than TIME_DELAY must have passed
    // since `timeShow`. A request exactly on the limit is queued.
    if (!ShowingNow() && engine::Time::time() - timeShow > TIME_DELAY) {
        ShowNow(std::move(show));
    } else {
        _msgQueue.push_back(std::move(show));
    }
}

void MobileNativePopupsController::ShowNow(std::function<void()> show) {
    // Flag and time are set before the dialog is raised, so a request made while `show` runs
    // already finds the slot taken.
    ShowingNow() = true;
    timeShow = engine::Time::time();
    show();
}

void MobileNativePopupsController::_OnHide() {
    // Restarts the clock, so the pause is measured from the answer and not from when the popup
    // appeared.
    timeShow = engine::Time::time();
    StartCoroutine(Release());
}

engine::Task MobileNativePopupsController::Release() {
    co_await engine::WaitForSeconds{TIME_DELAY};
    // The flag must drop before the queue is checked, or CheckQueue would only put itself off
    // again.
    ShowingNow() = false;
    CheckQueue();
}

// Starts at most one popup; the rest of the queue waits for that one's own answer and Release.
// While a popup is up or the pause is still running, it schedules another check instead.
void MobileNativePopupsController::CheckQueue() {
    if (ShowingNow()) {
        StartCoroutine(CheckQueueAfter(TIME_DELAY));
        return;
    }
    const double elapsed = engine::Time::time() - timeShow;
    if (elapsed <= TIME_DELAY) {
        StartCoroutine(CheckQueueAfter(float(elapsed) + 0.1f));
        return;
    }
    if (_msgQueue.empty())
        return;
    // Taken out of the queue before it runs, so requests made meanwhile can add to the queue
    // without disturbing this closure.
    std::function<void()> show = std::move(_msgQueue.front());
    _msgQueue.pop_front();
    ShowNow(std::move(show));
}

engine::Task MobileNativePopupsController::CheckQueueAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    CheckQueue();
}

}  // namespace prompts
