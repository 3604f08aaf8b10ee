// The native dialog on screen, drawn as a centred panel over a dimmed game: its title,
// message and one button per choice (the rate dialog's are rate, decline and remind).
// A button answers the dialog through the stand-in's Press with its index; a tap outside
// the panel (anywhere on the dimmed screen; `DialogOutside` names the strip above the
// panel) and the back key (Escape) answer it through Dismiss. The next queued dialog then takes its
// place.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "platform/native_dialogs.h"

namespace platform {

class DialogOverlay : public engine::Component {
public:
    static constexpr const char* kCanvasName = "DialogOverlay";
    // Each button is named this followed by its index.
    static constexpr const char* kButtonPrefix = "DialogButton";
    static constexpr const char* kOutsideName = "DialogOutside";

    void Update() override;

private:
    void Build();
    void Show(const PendingDialog& dialog);
    void RemoveShown();

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> outside_;
    std::optional<PendingDialog> shown_;
};

}  // namespace platform
