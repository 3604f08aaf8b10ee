/*
 * Hides the hint and writes the first-play key through OnClick, as soon as a frame sees a finger
 * on the screen or the left mouse button going down.
 */
#include "game/right_left_beginer_done.h"

#include "data/profile_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"

namespace game {

namespace Keys = data::ProfileKeys;

void RightLeftBeginerDone::Update() {
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0))
        OnClick();
}

void RightLeftBeginerDone::OnClick() {
    gameObject().SetActive(false);
    // Only the key's existence counts.
    engine::PlayerPrefs::SetInt(Keys::isFirstPlay, 0);
}

}  // namespace game
