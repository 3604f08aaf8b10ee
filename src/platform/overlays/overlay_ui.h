// Building blocks of the overlays the stand-ins draw in place of the real SDKs' own
// screens: a canvas over the game laid out in phone points, rectangles, labels, buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace platform::overlay {

// Above every canvas the game draws (its highest sorts at 32767), as the system's own
// screens are: banners, then dialogs, then a full-screen ad on top.
inline constexpr int kBannerSortingOrder = 40000;
inline constexpr int kDialogSortingOrder = 41000;
inline constexpr int kAdSortingOrder = 42000;

using Place = engine::UiPlacement;
inline constexpr Place kFill = engine::kUiFill;

// A canvas under `parent` whose units are phone points (360 across a portrait screen).
engine::Canvas& AddCanvas(const std::string& name, engine::Transform& parent, int sortingOrder);
// A plain coloured rectangle; it catches the pointer, so nothing below it is pressed.
engine::RectTransform& AddPanel(const std::string& name, engine::Transform& parent,
                                const Place& place, engine::Color color);
engine::Text& AddLabel(const std::string& name, engine::Transform& parent, const Place& place,
                       const std::string& text, int fontSize);
engine::Button& AddButton(const std::string& name, engine::Transform& parent, const Place& place,
                          const std::string& text, std::function<void()> onClick);

}  // namespace platform::overlay
