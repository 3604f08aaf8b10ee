// The gift-shop table of the scene: one gift per data row, built on first use after the
// component is created (so once per scene load).
#pragma once

#include <vector>

#include "data/gift_item.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"

namespace data {

class CSV;

class GiftShopConfig : public engine::Component {
public:
    engine::Ref<engine::GameObject> _T1_Item;  // template of one gift cell
    std::vector<GiftItemConfigInstanceCSV> _Gifts;
    engine::TextAsset text;  // the table, set by the scene

    // The live component, its gift list built; null while none exists.
    static GiftShopConfig* instance();

    // Rebuilds the list from `text`; a table that does not parse leaves it empty.
    void LoadConfig();

    void Awake() override;

private:
    static GiftItemConfigInstanceCSV ReadGift(const CSV& table, int row);

    bool built_ = false;
};

}  // namespace data
