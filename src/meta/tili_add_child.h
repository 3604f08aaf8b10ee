// The resource top-up panel: up to three free packs of stamina, coins or revive tokens,
// from the scene's BuyConfig on the same object.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/buy_config.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace meta {

class TiliAddChild;

// One pack cell: children "text" (the button and its label), "count", "icon".
class initBuyCellItem : public engine::Component {
public:
    int _Count = 0;
    data::BuyType _bt = data::BuyType::Tili;
    engine::Ref<TiliAddChild> shop;

    void setValue(data::BuyType bT, int TiliCount, const std::string& buyText,
                  const engine::Ref<engine::Object>& sprite);
    void buy();
    void closeShop();
};

class TiliAddChild : public engine::Component {
public:
    // Panel titles by pack type, shown to Chinese players; the others read localised ones.
    inline static const std::array<std::string, 3> Titiles = {"体力", "金币", "复活币"};

    engine::Ref<engine::GameObject> ItemCell;  // cell template, carrying initBuyCellItem
    engine::Ref<engine::GameObject> copyLast;
    bool isChange = false;
    float minimumHeight = 800;  // units

    void Update() override;

    void ShowType(int type);
    void Close();
    void InitAddInfo(const std::vector<int>& counts, const std::vector<std::string>& texts,
                     const engine::Ref<engine::Object>& sprite, int len, int type);

    // The title the panel shows for `type` in `language` (0 English … 6 Chinese … 8).
    static std::string TitleFor(int type, int language);

private:
    engine::Transform* CellContainer() const;
};

}  // namespace meta
