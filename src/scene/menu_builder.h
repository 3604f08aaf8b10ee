// The main menu's own controls (settings, skins, shop, hell stages, top-ups), the settings
// box, the advertisement box, the hell-stage box, the seven-day panel, and the second box
// with its skin page, top-up panel and gift page (second_box_builder.cpp).
#pragma once

#include "engine/core/transform.h"
#include "meta/tili_add_child.h"
#include "meta/ui.h"

namespace scene {

// After the main menu and before the message box, which must stay on top.
void BuildMenus(engine::Transform& canvas, meta::UI& ui);

// The second box and the skin detail and trial boxes; returns the top-up panel.
meta::TiliAddChild& BuildSecondBox(engine::Transform& canvas, meta::UI& ui);

// The gift page with its tabs (the gift shop fills it later).
void OpenGiftPage(meta::UI& ui);

// The seven-day panel "7day" on the main menu.
void BuildDailyCard(meta::UI& ui);

}  // namespace scene
