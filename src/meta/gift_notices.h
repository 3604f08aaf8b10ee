// What the notice box says about a gift: the first currency the player lacks for it, and
// the list of what a purchase gave.
#pragma once

#include <string>

#include "data/gift_item.h"

namespace meta {

// The "not enough" key for the first of coins, crowns and stamina the wallet lacks for
// `money`; empty when the wallet covers it.
std::string ShortfallKey(const data::GiftShopMoney& money);

// "100 coins, 2 crowns" in the player's language, in the gift's own order.
std::string ReceivedList(const data::GiftItem& item);

}  // namespace meta
