// Pack sizes, button texts and pictures of the resource top-up panel, set in the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace data {

// The kinds of resource pack.
enum class BuyType { Tili = 0, Coin = 1, Revive = 2 };

struct BuyConfigInstance {
    std::vector<int> counts;
    std::vector<std::string> texts;
    engine::Ref<engine::Object> sprite;  // the kind's picture asset
    int len = 0;                         // number of counts
};

class BuyConfig : public engine::Component {
public:
    std::vector<int> TCounts_0;                         // stamina packs
    std::vector<int> TCounts_1;                         // coin packs
    std::vector<int> TCounts_2;                         // revive-token packs
    std::vector<std::string> TTexts;                    // button texts, shared by the three kinds
    std::vector<engine::Ref<engine::Object>> TSprites;  // entry k belongs to kind k

    // The packs of one kind; any other value gives empty fields.
    BuyConfigInstance GetConfig(int type) const;
    BuyConfigInstance GetConfig(BuyType type) const { return GetConfig(int(type)); }
};

}  // namespace data
