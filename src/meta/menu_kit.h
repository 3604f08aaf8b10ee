// Small pieces the menus share: variable-table reads, the video check, texts written on
// change, named children, a list fitted to its cells, the reward sound and the notice box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace meta {

// An entry of the variable table (data::Config), read from its "NULL" column.
int Variable(int entry);

// A rewarded video could be shown now.
bool RewardedVideoReady();

// Writes only on change: the menus set their texts every frame.
void SetText(engine::Text* text, const std::string& value);

// The child (inactive ones too) at `path` below `owner`, or null.
engine::GameObject* NamedChild(const engine::Transform& owner, std::string_view path);
// Shows or hides that child when it exists.
void ShowNamedChild(const engine::Transform& owner, std::string_view path, bool shown);

// Sizes a list's content to reach its last cell, at least `minimumHeight`; the height, or
// nullopt while the last cell has no place yet (its layout runs a frame later).
std::optional<float> FitListHeight(engine::Transform* content, engine::GameObject* lastCell,
                                   float minimumHeight);

// The sound of a reward granted from a menu (the ball's "diamond").
void PlayDiamond();

// The information box with the localised text of `key`: the one way the menus tell the
// player that something cannot be done.
void ShowNotice(std::string_view key);
// The same with every "XXX" of the text replaced by `XXX`.
void ShowNotice(std::string_view key, std::string_view XXX);

}  // namespace meta
