/*
 * Builds the hell stage list from a template cell and carries a tap through to the start of the
 * stage. Each cell gets its stage number from UpdateCells; a tap goes from SkinStageCheck to the
 * object "HellStage" and on to onClickCell, which starts the rig with that number.
 */
#include "meta/hell_stage.h"

#include "data/config.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/ui/button.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/start_game_with_animation.h"
#include "meta/ui.h"

namespace meta {

void HellStage::OnEnable() {
    UpdateCells();
}

void HellStage::UpdateCells() {
    if (!itemList || !itemCell)
        return;
    for (engine::Transform* child : itemList->transform().children()) {
        // The template may sit in the list itself and must survive, since the new cells are copied
        // from it.
        if (&child->gameObject() == itemCell.get())
            continue;
        // Destroyed at the frame's end: inactive now, so a search by name finds the new cell.
        child->gameObject().SetActive(false);
        engine::Destroy(child->gameObject());
    }
    // Row k of the table is stage k.
    data::CSV& hell = data::Config::Instance().helldata();
    for (int k = 1; k <= hell.length; ++k) {
        engine::GameObject& copy = engine::Instantiate(*itemCell, &itemList->transform());
        copy.name = "stage" + std::to_string(k);
        // Switched on explicitly, so the template can stay hidden.
        copy.SetActive(true);
        auto* cell = copy.GetComponent<StageCell>();
        // A copy without a StageCell stays in the list unfilled.
        if (!cell)
            continue;
        cell->id = k;
        if (cell->rate)
            cell->rate->text = std::to_string(game::Base::getHellData(k)) + "%";
        if (cell->name)
            cell->name->text = game::LocalizedOrStored(hell.getString(k, "name"));
        if (cell->desc)
            cell->desc->text = game::LocalizedOrStored(hell.getString(k, "desc"));
    }
}

void HellStage::onClickCell(StageCell* cell) {
    if (!cell || cell->id <= 0)
        return;
    engine::GameObject* start = engine::GameObject::Find("mainstart");
    auto* rig = start ? start->GetComponent<game::startGameWithAnimation>() : nullptr;
    if (!rig) {
        engine::Log::Warning("HellStage: no \"mainstart\" to start stage " +
                             std::to_string(cell->id));
        return;
    }
    rig->StartAnimation(cell->id);
    // A started stage closes the box; its tap blocker goes with it, or a later message's
    // shop would sit under it.
    UI* ui = UI::Instance();
    // Read after StartAnimation: if the box is still open, the stage did not take over and the
    // blocker has to stay.
    if (ui && !UI::IsShown(ui->hellModeBox))
        SetShown(ui->clickProtection, false);
}

void SkinStageCheck::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button)
        return;
    // The listener tests this reference at each tap instead of relying on a bare `this`.
    engine::Ref<SkinStageCheck> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->onClickStageCess(self->GetComponent<StageCell>());
    });
}

void SkinStageCheck::onClickStageCess(StageCell* cell) {
    // Looked up at each tap, so the cell needs no link to its list; without an active list object
    // the tap does nothing.
    engine::GameObject* list = engine::GameObject::Find("HellStage");
    if (auto* stages = list ? list->GetComponent<HellStage>() : nullptr)
        stages->onClickCell(cell);
}

}  // namespace meta
