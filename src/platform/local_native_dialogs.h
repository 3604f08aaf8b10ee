// Dialogs on this machine: one on screen at a time, later ones wait in order. The
// `dialogs.answers` script ("0,dismiss,1") answers each dialog in turn after
// `dialogs.answer_delay` seconds; when the script runs out, dialogs wait for Press or
// Dismiss.
#pragma once

#include <deque>
#include <variant>

#include "platform/detail/frame_timers.h"
#include "platform/native_dialogs.h"

namespace platform {

class LocalNativeDialogs final : public INativeDialogs {
public:
    void ShowAlert(AlertDialog dialog) override;
    void ShowRate(RateDialog dialog) override;
    std::optional<PendingDialog> pending() const override;
    bool Press(size_t button) override;
    bool Dismiss() override;

private:
    using Dialog = std::variant<AlertDialog, RateDialog>;
    void Enqueue(Dialog dialog);
    void PresentNext();
    // Takes the dialog off the screen, then runs the chosen callback.
    void Answer(const std::function<void()>& callback);

    std::deque<Dialog> queue_;  // front: on screen
    bool frontPresented_ = false;
    uint64_t presented_ = 0;  // dialogs presented so far; scripted answers check it
    size_t scriptPosition_ = 0;
    detail::FrameTimers timers_;
};

}  // namespace platform
