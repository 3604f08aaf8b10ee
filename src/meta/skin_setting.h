// The skin list page: one cell per row of the skin table, rebuilt from the table and the
// profile whenever it shows or a skin changes. Lives on "SkinSetting" below "backgroundSkin".
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/skin_cell_rules.h"

namespace meta {

// One cell of the list; the page fills it.
class CSCell : public engine::Component {
public:
    int id = 0;
    bool open = false;
    bool active = false;
    engine::Ref<engine::GameObject> icon, choose, selected, bgimg, pbar;
    engine::Ref<engine::Text> iname, desc, descbak;
    engine::Ref<engine::Image> process;
    std::vector<engine::Ref<engine::GameObject>> notGetList;
    // Pictures to copy into `icon`: entry r − 1 for table row r.
    std::vector<engine::Ref<engine::GameObject>> iconList;
    int type = int(SkinCondition::None);
    int now = 0;
    int need = 0;

    // Shows `look` on the cell's objects (names and texts already localised by the page).
    void Apply(const SkinCellLook& look);
};

class SkinSetting : public engine::Component {
public:
    engine::Ref<engine::GameObject> itemList;  // the content: the cells' container ("layout")
    engine::Ref<engine::GameObject> itemCell;  // cell template, carrying a CSCell
    engine::Ref<engine::ScrollRect> scroll;
    bool isChange = false;
    engine::Ref<engine::GameObject> copyLast;
    float minimumHeight = 800;  // units; a short list still scrolls as one page

    void Start() override;
    void Update() override;

    void UpdateCells(bool notify);
    void SetSkin(int id);
    int GetSkin() const;
    void onClickCell(CSCell& cell);
    void mUpdate(bool Force);

    // The page's list on "backgroundSkin", or null.
    static SkinSetting* Find();

private:
    void BuildCell(int row);
};

}  // namespace meta
