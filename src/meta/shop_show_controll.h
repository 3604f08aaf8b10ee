// The page switcher of the second box: the skin page and, once the gift shop exists, the
// shop page, with their tab marks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace meta {

class SkinSetting;

class ShopShowControll : public engine::Component {
public:
    engine::Ref<SkinSetting> skin_setting;
    engine::Ref<engine::GameObject> skinPage;  // the page holding the list ("backgroundSkin")
    engine::Ref<engine::GameObject> shopObj, shopBt, giftBt, shopBack, giftBack;

    void ShowGift();
    // The gift shop's page; empty until the gift shop exists.
    void ShowShop(int value);
    // Tab marks: 1 the skin tab, anything else the shop tab.
    void HideType(int value);
};

}  // namespace meta
