// The operating system's alert dialogs and its rate dialog. Exactly one callback runs
// per dialog (a button's or the dismiss one), on the main thread. The window player
// draws the pending dialog and answers it; tests answer it by script or by hand.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DialogButton {
    std::string text;
    std::function<void()> onClick;  // may be empty
};

struct AlertDialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
    std::function<void()> onDismiss;  // back key or a tap outside; may be empty
};

struct RateDialog {
    std::string title;
    std::string message;
    std::string rateText;
    std::string declineText;
    std::string remindText;
    std::string storeUrl;  // opened when the player chooses to rate
    std::function<void()> onRate;
    std::function<void()> onDecline;
    std::function<void()> onRemind;
    std::function<void()> onDismiss;
};

// What is on screen, for the player to draw: the rate dialog's buttons are rate,
// decline and remind, in that order.
struct PendingDialog {
    enum class Kind { Alert, Rate };
    Kind kind = Kind::Alert;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;
    static std::unique_ptr<INativeDialogs> CreateLocal();

    virtual void ShowAlert(AlertDialog dialog) = 0;
    virtual void ShowRate(RateDialog dialog) = 0;

    virtual std::optional<PendingDialog> pending() const = 0;
    // Answers the dialog on screen; false when there is none or no such button.
    virtual bool Press(size_t button) = 0;
    virtual bool Dismiss() = 0;
};

}  // namespace platform
