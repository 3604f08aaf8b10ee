// The seven-day table of the scene: data row d holds the reward of login day d (rows 1 to
// 7) and row 8 the reward repeated after the first week. Built when the component is
// created and again on demand while empty.
#pragma once

#include <vector>

#include "data/gift_item.h"
#include "engine/core/component.h"
#include "engine/core/resources.h"

namespace data {

class Activity7dayConfig : public engine::Component {
public:
    std::vector<GiftItem> _7dayConfig;  // entry d − 1 is day d
    engine::TextAsset text;             // the table, set by the scene

    // The live component, its list built; null while none exists.
    static Activity7dayConfig* instance();

    void LoadConfig();

    void Awake() override;
};

}  // namespace data
