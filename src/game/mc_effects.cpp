/*
 * Plays the ball's one-shot effects, swaps scenery, shakes the camera and flies reward icons
 * towards the UI. FillEffectPools stocks pools for the same effect objects that the play methods
 * later hand to PlayPooled, so what appears on screen is a copy placed under wEffS or wEffM.
 * Effects and scenery are picked by id or by Base::gametype, and an entry that is out of range or
 * empty plays nothing.
 */
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "game/base.h"
#include "game/main_camera.h"
#include "game/mc.h"
#include "game/pic_move_by_cruve.h"
#include "game/pooled_effects.h"
#include "meta/ui.h"

namespace game {
namespace {

constexpr int kCoinEffect = 3;  // the coin's burst in wScenceEffect
constexpr size_t kEffectHolderRoom = 256;

// Lets callers pass ids and game types unchecked: with a list of 3, index -1 or 3 gives null, as
// does an empty slot.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].get() : nullptr;
}

}  // namespace

void mc::mcshark(float level, float time) {
    if (Base::vibrateOn != 1)
        return;
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
        if (auto* view = camera->GetComponent<MainCamera>())
            view->shake(level, time);
    }
}

// Following the ball needs wEffM; when that is unset the call falls through to wEffS and plays at
// the ball's position instead.
void mc::OnPlaySkinEffect(int id, bool followBall) {
    engine::GameObject* effect = Entry(skinEffectList, id);
    if (!effect)
        return;
    engine::GameObject* copy = nullptr;
    if (followBall && wEffM) {
        copy = &PlayPooled(*effect, wEffM->transform());
        copy->transform().SetLocalScale({1.001f, 1.001f, 1.001f});
    } else if (wEffS) {
        copy =
            &PlayPooled(*effect, transform().position(), engine::Identity(), &wEffS->transform());
    }
    if (!copy)
        return;
    // The rotation is set in world terms, so a copy under wEffM starts unturned whatever that
    // holder's own rotation is.
    copy->transform().SetRotation(engine::Identity());
    if (isActive && animator)
        animator->Play("stand");
}

void mc::FillEffectPools() {
    // The holders of the effects playing: room for every pool's copies at once.
    for (engine::GameObject* holder : {wEffS.get(), wEffM.get()}) {
        if (holder)
            holder->transform().ReserveChildren(kEffectHolderRoom);
    }
    const auto fill = [](engine::GameObject* effect, int count = kEffectsMadeAtStart) {
        if (effect)
            FillPool(*effect, count);
    };
    for (const auto& effect : skinEffectList)
        fill(effect.get());
    for (const auto& effect : wScenceEffect)
        fill(effect.get());
    // Only the current game type's end and random effects are stocked here, since
    // playScenceEndEffect and playRandomScenceEffect read just that entry.
    fill(Entry(endScenceEffect, Base::gametype));
    fill(Entry(randomScenceEffect, Base::gametype));
    fill(psPickup.get(), kStreakEffectsMadeAtStart);
    fill(Entry(wScenceEffect, kCoinEffect), kStreakEffectsMadeAtStart);
}

void mc::OnPlayScenceEffect(int id, bool) {
    engine::GameObject* effect = Entry(wScenceEffect, id);
    if (effect && wEffM)
        PlayPooled(*effect, transform().position(), engine::Identity(), &wEffM->transform());
}

void mc::playScenceEndEffect() {
    engine::GameObject* effect = Entry(endScenceEffect, Base::gametype);
    if (effect && wEffS)
        PlayPooled(*effect, transform().position(), engine::Identity(), &wEffS->transform());
}

void mc::playFrontScenceEffect() {
    // The whole list is hidden first, so a game type without an entry ends with no front scenery
    // shown.
    for (const auto& scenery : frontScenceEffect)
        meta::SetShown(scenery, false);
    if (engine::GameObject* shown = Entry(frontScenceEffect, Base::gametype))
        shown->SetActive(true);
}

void mc::playBackScenceEffect() {
    for (const auto& scenery : backScenceEffect)
        meta::SetShown(scenery, false);
    if (engine::GameObject* shown = Entry(backScenceEffect, Base::gametype))
        shown->SetActive(true);
}

void mc::playRandomScenceEffect() {
    engine::GameObject* effect = Entry(randomScenceEffect, Base::gametype);
    if (!effect || !wEffM)
        return;
    // A fresh turn about the vertical axis keeps repeats from looking alike.
    const float turn = engine::Random::Range(0.0f, 360.0f);
    PlayPooled(*effect, transform().position(), engine::Euler({0, turn, 0}), &wEffM->transform());
}

// An unknown name leaves type at 0 and nothing flies. "ticket" counts as known only while
// hellModeBox is shown.
void mc::picMove(const std::string& strName) {
    int type = 0;
    const char* target = nullptr;
    meta::UI* ui = meta::UI::Instance();
    if (strName == "spirit") {
        type = 2;
        target = "spriteTargetPos";
    } else if (strName == "revivemoney") {
        type = 1;
        target = "reveiveTargetPos";
    } else if (strName == "ticket" && ui && meta::UI::IsShown(ui->hellModeBox)) {
        type = 3;
        target = "ticketTargerpos";
    }
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* goal = target ? engine::GameObject::FindWithTag(target) : nullptr;
    if (!type || !picMoveTemplate || !canvas || !goal)
        return;
    engine::GameObject& icon = engine::Instantiate(*picMoveTemplate, &canvas->transform());
    icon.SetActive(true);
    if (auto* flight = icon.GetComponent<PicMoveByCruve>()) {
        flight->m_targetPos = goal->transform().position();
        flight->init(type);
    }
}

}  // namespace game
