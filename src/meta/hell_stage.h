// The hell box's stage list: a cell per row of the hell table with its best percent; a
// tapped cell starts its stage through the tap-to-start rig "mainstart".
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace meta {

class StageCell : public engine::Component {
public:
    int id = 0;  // stage number; 0 is no stage
    engine::Ref<engine::Text> rate, name, desc;
};

class HellStage : public engine::Component {
public:
    engine::Ref<engine::GameObject> itemList, itemCell;

    // Rebuilt whenever the list shows, so best percentages are current.
    void OnEnable() override;
    void UpdateCells();
    void onClickCell(StageCell* cell);
};

// The tap handler of a stage cell: hands the cell to the list "HellStage".
class SkinStageCheck : public engine::Component {
public:
    // Taps of the own button reach onClickStageCess with the own StageCell.
    void Awake() override;
    void onClickStageCess(StageCell* cell);
};

}  // namespace meta
