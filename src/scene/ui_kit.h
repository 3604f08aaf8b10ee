// Small builders for the canvas: panels, labels, buttons and plain-colour sprites.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace scene::ui_kit {

using Place = engine::UiPlacement;

// A rectangle `size` units big, its pivot at `position` from the anchor (a point anchor).
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

engine::GameObject& Panel(const std::string& name, engine::Transform& parent, const Place& place);
engine::Image& Fill(const std::string& name, engine::Transform& parent, const Place& place,
                    engine::Color color);
engine::Text& Label(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& text, int size, engine::Color color = {1, 1, 1, 1},
                    bool bold = false);
// A rounded panel: the shipped panel sprite drawn 9-sliced (a plain fill without it).
engine::Image& Rounded(const std::string& name, engine::Transform& parent, const Place& place,
                       engine::Color color, float cornerScale = 1.0f);
// An icon picture ("icon_<icon>.png") tinted `color`, not a raycast target.
engine::Image& Icon(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& icon, engine::Color color = {1, 1, 1, 1});
// Lets the label's font shrink, down to `smallest`, whenever its text (in any language,
// any value) would not fit its rectangle.
void ShrinkToFit(engine::Text& label, int smallest = 22);
// As ShrinkToFit, with the lines held to the rectangle's height too: a long text shrinks
// rather than wrapping past its box. The box must hold a line at full size.
void ShrinkToFitBox(engine::Text& label, int smallest);
// A rounded coloured button with a centred label as its first child.
engine::Button& MakeButton(const std::string& name, engine::Transform& parent, const Place& place,
                           engine::Color color, const std::string& label, int size = 60);
// The icon "icon_<icon>.png" with its pixels tinted `color`, registered once under `name`
// (for images whose sprite changes while their colour stays white).
engine::Sprite* TintedIcon(const std::string& name, const std::string& icon, engine::Color color);
// A plain-colour sprite registered once under `name`.
engine::Sprite& PlainSprite(const std::string& name, engine::Color color);

}  // namespace scene::ui_kit
