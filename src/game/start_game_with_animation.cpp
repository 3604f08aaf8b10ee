/*
 * Starts a run in two stages. StartAnimation settles the mode, ticket, theme and stamina checks
 * and sets the camera clip going; Update then watches that clip and, at its end, turns on camera
 * following, hides this object and calls GamePlay. A mode above zero needs a ticket, and without
 * one nothing is changed.
 */
#include "game/start_game_with_animation.h"

#include <algorithm>

#include "data/config.h"
#include "data/profile_keys.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/color_manager.h"
#include "meta/ui.h"

namespace game {

namespace Keys = data::ProfileKeys;

void startGameWithAnimation::StartAnimation(int GameMode) {
    meta::UI* ui = meta::UI::Instance();
    if (GameMode > 0) {
        if (Base::currentTickets <= 0) {
            if (ui)
                ui->MessageBox(Localized("NOTICKET"), "", nullptr);
            return;
        }
        mc::setPrefs("currentTickets", Base::currentTickets - 1);
        // The table's row count includes its header: the last stage is row count minus one.
        data::CSV& hell = data::Config::Instance().helldata();
        GameMode = std::min(GameMode, hell.length);
        if (ui && ui->stageText) {
            ui->stageText->text = LocalizedOrStored(hell.getString(GameMode, "name"));
            ui->stageText->gameObject().SetActive(true);
        }
        Base::crazyStat = 1;
        engine::PlayerPrefs::SetInt(Keys::crazyStat, 1);
    }
    Base::GameMode = GameMode;
    if (mc* ball = mc::Instance(); ball && ball->colorSchemen)
        ball->colorSchemen->ChangeThemes();
    if (ui)
        meta::SetShown(ui->hellModeBox, false);
    if (mc::stat != userstat::WAITTING)
        return;
    // Stamina is only checked here, not spent.
    if (Base::currentSpirit > 0) {
        if (anim) {
            anim->Stop();
            anim->Play(kClip);
        }
        return;
    }
    if (ui) {
        // The box may be answered after the UI is gone, so the callback holds a Ref and tests it
        // instead of keeping the raw pointer.
        engine::Ref<meta::UI> menus(ui);
        ui->MessageBox(Localized("NOSPIRIT"), "", [menus] {
            if (menus)
                menus->ShowShop(1);
        });
    }
}

void startGameWithAnimation::Update() {
    if (!anim)
        return;
    const engine::AnimationState* state = (*anim)[kClip];
    if (!state)
        return;
    const float t = state->normalizedTime();
    if (t != 0)
        isPlay = true;
    // A time of 0 means either not started or already rewound, and isPlay tells them apart: with
    // 0, 0.4, 0.98, 0 the first 0 is ignored and the last one ends the clip, though 1 was never
    // seen.
    if (t >= 1 || (isPlay && t == 0)) {
        if (_cameraScript)
            _cameraScript->isFolloving = true;
        gameObject().SetActive(false);
        if (meta::UI* ui = meta::UI::Instance())
            ui->GamePlay();
    }
}

}  // namespace game
