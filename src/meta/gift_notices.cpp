/*
 * Builds the texts for a gift's notices: ShortfallKey returns a key for the caller to show, while
 * ReceivedList returns text that is already localized.
 */
#include "meta/gift_notices.h"

#include "game/base.h"
#include "game/localized.h"

namespace meta {

using data::GiftItemType;
using game::Base;
using game::Localized;

std::string ShortfallKey(const data::GiftShopMoney& money) {
    // The order decides which shortage is named: lacking both coins and crowns reports coins.
    // Holding exactly the price is enough, so 100 coins cover a price of 100.
    if (Base::currentCoin < money.usecoin)
        return "NOT_ENOUGH_COIN";
    if (Base::currentCrown < money.usecrown)
        return "NOT_ENOUGH_CROWN";
    if (Base::currentSpirit < money.usespirit)
        return "NOT_ENOUGH_SPIRIT";
    return "";
}

namespace {

// One entry of the list; empty for what the gift page does not grant.
std::string Received(GiftItemType type, int value) {
    const std::string count = std::to_string(value);
    switch (type) {
        case GiftItemType::Coin:
            return Localized("ITEM_COIN", count);
        case GiftItemType::Crown:
            return Localized("ITEM_CROWN", count);
        case GiftItemType::Spirit:
            return Localized("ITEM_SPIRIT", count);
        case GiftItemType::Revive:
            return Localized("ITEM_REVIVE", count);
        case GiftItemType::InfiniteSpirit:
            return Localized("ITEM_INFINITE_SPIRIT");
        case GiftItemType::InfiniteRevive:
            return Localized("ITEM_INFINITE_REVIVE");
        case GiftItemType::Skin:
            // The value is the skin's number plus one, so value 3 looks up "SKIN_2_NAME" and puts
            // that name into the entry.
            return Localized("ITEM_SKIN", Localized("SKIN_" + std::to_string(value - 1) + "_NAME"));
        default:
            return "";
    }
}

}  // namespace

std::string ReceivedList(const data::GiftItem& item) {
    std::string list;
    for (const auto& [type, value] : item._typecounts) {
        const std::string entry = Received(type, value);
        // Skipped before the separator is added, so an unlisted type leaves no stray comma.
        if (entry.empty())
            continue;
        list += (list.empty() ? "" : ", ") + entry;
    }
    return list;
}

}  // namespace meta
