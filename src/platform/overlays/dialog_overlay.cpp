/*
 * Polls the native dialog service once a frame and keeps one panel on screen in step with its
 * pending dialog. Update builds the canvas on first use, redraws the panel when the pending dialog
 * differs from the copy in `shown_`, and clears it when nothing is pending. Taps and Escape only
 * send an answer to the service; the panel itself changes when Update next reads the pending
 * dialog.
 */
#include "platform/overlays/dialog_overlay.h"

#include "engine/core/input.h"
#include "engine/core/objects.h"
#include "platform/overlays/overlay_ui.h"
#include "platform/service.h"

namespace platform {
namespace {

using overlay::Place;

constexpr float kPanelWidth = 300;
constexpr float kMargin = 12;
constexpr float kTitleHeight = 30;
constexpr float kMessageHeight = 90;
constexpr float kButtonHeight = 40;
constexpr float kButtonStep = kButtonHeight + 8;

// Compares content, not identity: a following dialog with the same kind, texts and buttons keeps
// the panel already drawn. That works because the buttons capture only their index.
bool SameDialog(const PendingDialog& a, const PendingDialog& b) {
    return a.kind == b.kind && a.title == b.title && a.message == b.message &&
           a.buttons == b.buttons;
}

void AddButtons(engine::Transform& panel, const PendingDialog& dialog) {
    const size_t count = dialog.buttons.size();
    for (size_t i = 0; i < count; ++i) {
        // Counts up from the panel's bottom, so the first choice is on top: with three buttons, y
        // is 108, 60 and 12.
        const float y = kMargin + float(count - 1 - i) * kButtonStep;
        overlay::AddButton(DialogOverlay::kButtonPrefix + std::to_string(i), panel,
                           Place{{0, 0}, {1, 0}, {0, y}, {-2 * kMargin, kButtonHeight}, {0.5f, 0}},
                           dialog.buttons[i], [i] { Service<INativeDialogs>::Get().Press(i); });
    }
}

// A tap on `area` answers the dialog as a tap outside it.
void AddDismissal(engine::RectTransform& area) {
    area.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [] { Service<INativeDialogs>::Get().Dismiss(); });
}

}  // namespace

void DialogOverlay::Build() {
    engine::Canvas& canvas =
        overlay::AddCanvas(kCanvasName, transform(), overlay::kDialogSortingOrder);
    AddDismissal(
        overlay::AddPanel("DialogDimmer", canvas.transform(), overlay::kFill, {0, 0, 0, 0.6f}));
    canvas_ = &canvas.gameObject();
    canvas_->SetActive(false);
}

void DialogOverlay::Update() {
    if (!canvas_)
        Build();
    // Handled before the pending dialog is read, so this same frame already draws what follows the
    // dismissal.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        Service<INativeDialogs>::Get().Dismiss();
    const std::optional<PendingDialog> pending = Service<INativeDialogs>::Get().pending();
    if (pending && !(shown_ && SameDialog(*shown_, *pending)))
        Show(*pending);
    // Forgetting the copy matters: otherwise an identical dialog raised later would match it and
    // never be drawn.
    if (!pending) {
        RemoveShown();
        shown_.reset();
    }
    if (canvas_->activeSelf() != pending.has_value())
        canvas_->SetActive(pending.has_value());
}

void DialogOverlay::RemoveShown() {
    // Either reference may be empty, as before the first dialog, hence the test.
    for (engine::Ref<engine::GameObject>* shown : {&panel_, &outside_}) {
        if (engine::GameObject* go = shown->get())
            engine::Destroy(*go);
    }
}

void DialogOverlay::Show(const PendingDialog& dialog) {
    RemoveShown();
    // Three margins, the title, the message and one step per button: two buttons give 36 + 30 + 90
    // + 96 = 252.
    const float height =
        3 * kMargin + kTitleHeight + kMessageHeight + float(dialog.buttons.size()) * kButtonStep;
    // The dimmed strip above the panel, by name, so a scripted tap can land outside it.
    engine::RectTransform& outside = overlay::AddPanel(
        kOutsideName, canvas_->transform(),
        Place{{0, 0.5f}, {1, 1}, {0, 0}, {0, -height / 2}, {0.5f, 1}}, {0, 0, 0, 0});
    AddDismissal(outside);
    outside_ = &outside.gameObject();
    engine::RectTransform& panel =
        overlay::AddPanel("DialogPanel", canvas_->transform(), Place{.size = {kPanelWidth, height}},
                          {0.16f, 0.17f, 0.21f, 1});
    const Place title{{0, 1}, {1, 1}, {0, -kMargin}, {-2 * kMargin, kTitleHeight}, {0.5f, 1}};
    overlay::AddLabel("DialogTitle", panel, title, dialog.title, 20).fontStyle =
        engine::FontStyle::Bold;
    const Place message{{0, 1},
                        {1, 1},
                        {0, -2 * kMargin - kTitleHeight},
                        {-2 * kMargin, kMessageHeight},
                        {0.5f, 1}};
    overlay::AddLabel("DialogMessage", panel, message, dialog.message, 15);
    AddButtons(panel, dialog);
    panel_ = &panel.gameObject();
    // Remembered so that later frames skip the rebuild while this dialog stays pending.
    shown_ = dialog;
}

}  // namespace platform
