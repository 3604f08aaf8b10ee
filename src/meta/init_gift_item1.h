// One gift cell: its price, item count and picture, its video mark, and the purchase.
// Named children: "money", "moneyIcon", "moneyBack", "count", "itemIcon", "limitText".
#pragma once

#include <vector>

#include "data/gift_item.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace meta {

class initGiftItem1 : public engine::Component {
public:
    // Price pictures: stamina, crowns, coins, video.
    engine::Ref<engine::Sprite> _spirit, _Crown, _Coin, _AD;
    // Item picture templates, copied into "itemIcon".
    engine::Ref<engine::GameObject> Coin, Crown, Spirit, Revive, _spiritInifite, _reviveInifite,
        Skin;
    // Entry k belongs to the skin gift value k + 2.
    std::vector<engine::Ref<engine::Sprite>> skinSprites;
    engine::Ref<engine::GameObject> ADICON, IMG, BG, Mask, _NoAds, VERSION;
    engine::Ref<engine::Text> LimitCount;
    inline static int ADSLimitCount = 0;
    inline static int ADSLimitCountMax = 1;

    const data::GiftItemConfigInstanceCSV& itemConfig() const { return _config; }

    void Start() override;

    void Set(const data::GiftItemConfigInstanceCSV& config);
    void setMoney(const data::GiftItemConfigInstanceCSV& config);
    void setItemCount(const data::GiftItemConfigInstanceCSV& config);
    void setIcons(const data::GiftItemConfigInstanceCSV& config);
    void setIcon(data::GiftItemType type, int value);
    void Buy();
    // Every item of `gift` is one the player already holds for good (a skin, an infinite
    // stamina or revive); a gift with anything else in it is never owned.
    static bool Owned(const data::GiftItemConfigInstanceCSV& gift);
    bool pay(const data::GiftShopMoney& money);
    void startADS();
    static void BuyOne(data::GiftItemType type, int value, bool withLimit);

private:
    void ShowBadge();
    void ShowVideoMark();

    data::GiftItemConfigInstanceCSV _config;
};

}  // namespace meta
