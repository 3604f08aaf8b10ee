#include "platform/local_native_dialogs.h"

#include <array>
#include <charconv>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"dialogs.answers", SettingKind::List, "",
                 "answers to the dialogs in turn: a button number from 0, or dismiss"},
    SettingEntry{"dialogs.answer_delay", SettingKind::Seconds, "0.5",
                 "seconds a scripted answer waits after its dialog appears"},
};

}  // namespace

std::span<const SettingEntry> DialogSettings() {
    return kSettings;
}

std::unique_ptr<INativeDialogs> INativeDialogs::CreateLocal() {
    return std::make_unique<LocalNativeDialogs>();
}

void LocalNativeDialogs::ShowAlert(AlertDialog dialog) {
    Enqueue(std::move(dialog));
}

void LocalNativeDialogs::ShowRate(RateDialog dialog) {
    Enqueue(std::move(dialog));
}

void LocalNativeDialogs::Enqueue(Dialog dialog) {
    queue_.push_back(std::move(dialog));
    if (!frontPresented_)
        PresentNext();
}

void LocalNativeDialogs::PresentNext() {
    if (queue_.empty())
        return;
    frontPresented_ = true;
    const uint64_t shown = ++presented_;
    const PendingDialog dialog = *pending();
    engine::Log::Info("Native dialog: '" + dialog.title + "' " + dialog.message);
    const auto script = Settings::List("dialogs.answers");
    if (scriptPosition_ >= script.size())
        return;
    // The entry is used up when its dialog appears, even if the dialog is answered before the
    // delay is over, so later entries keep matching later dialogs.
    const std::string answer = script[scriptPosition_++];
    timers_.After(Settings::Number("dialogs.answer_delay"), [this, shown, answer] {
        // If the dialog was answered in the meantime, either a later one has raised presented_ or
        // the queue is empty, and this entry is dropped.
        if (presented_ != shown || queue_.empty())
            return;
        size_t button = 0;
        const auto [end, ec] =
            std::from_chars(answer.data(), answer.data() + answer.size(), button);
        // The whole text has to be a number: "1" passes, while "1x" stops early and does not.
        const bool isButton = ec == std::errc() && end == answer.data() + answer.size();
        // Press and Dismiss do their work inside this condition, which is true on failure: button
        // 3 of a two-button alert logs the warning and the dialog stays up.
        if (answer == "dismiss" ? !Dismiss() : !isButton || !Press(button)) {
            engine::Log::Warning("Native dialog: scripted answer '" + answer + "' does not fit");
        }
    });
}

std::optional<PendingDialog> LocalNativeDialogs::pending() const {
    if (queue_.empty())
        return std::nullopt;
    PendingDialog view;
    if (const auto* alert = std::get_if<AlertDialog>(&queue_.front())) {
        view.title = alert->title;
        view.message = alert->message;
        for (const DialogButton& button : alert->buttons)
            view.buttons.push_back(button.text);
    } else {
        const auto& rate = std::get<RateDialog>(queue_.front());
        view.kind = PendingDialog::Kind::Rate;
        view.title = rate.title;
        view.message = rate.message;
        view.buttons = {rate.rateText, rate.declineText, rate.remindText};
    }
    return view;
}

bool LocalNativeDialogs::Press(size_t button) {
    if (queue_.empty())
        return false;
    if (auto* alert = std::get_if<AlertDialog>(&queue_.front())) {
        if (button >= alert->buttons.size())
            return false;
        Answer(alert->buttons[button].onClick);
        return true;
    }
    auto& rate = std::get<RateDialog>(queue_.front());
    // Buttons are numbered as pending lists them: 0 rate, 1 decline, 2 remind.
    if (button > 2)
        return false;
    if (button == 0)
        engine::Application::OpenURL(rate.storeUrl);
    Answer(button == 0 ? rate.onRate : button == 1 ? rate.onDecline : rate.onRemind);
    return true;
}

bool LocalNativeDialogs::Dismiss() {
    if (queue_.empty())
        return false;
    std::visit([this](auto& dialog) { Answer(dialog.onDismiss); }, queue_.front());
    return true;
}

void LocalNativeDialogs::Answer(const std::function<void()>& callback) {
    // The callback may show the next dialog; it must find this one gone.
    const std::function<void()> chosen = callback;
    // The parameter refers into the front dialog, which this pop destroys, so the copy has to come
    // first.
    queue_.pop_front();
    frontPresented_ = false;
    if (chosen)
        chosen();
    // A dialog shown from the callback has already presented the front; doing it again would use
    // up a second script entry.
    if (!frontPresented_)
        PresentNext();
}

}  // namespace platform
