// Records of the gift-shop and seven-day tables: what a gift holds and what it costs.
#pragma once

#include <map>
#include <string>

namespace data {

class CSV;

enum class GiftItemType {
    invalide = 0,
    Removead = 1,
    Coin = 2,
    Crown = 3,
    Spirit = 4,
    Revive = 5,
    InfiniteSpirit = 6,
    InfiniteRevive = 7,
    Skin = 8,
};

// The enumerator's name ("Coin"); "invalide" for a value outside the list.
const char* GiftItemTypeName(GiftItemType type);

struct GiftItem {
    // Only the non-zero content cells; ordered by type, which is the table's column order.
    std::map<GiftItemType, int> _typecounts;
    int _Times = 0;

    // Fills `item._typecounts` from the content columns of `row`.
    static void loadItemData(int row, GiftItem& item, const CSV& table);
};

struct GiftShopMoney {
    float usemoney = 0;  // not used by the menus
    int seead = 0;       // rewarded videos to watch
    int usecoin = 0;
    int usecrown = 0;
    int usespirit = 0;
};

struct GiftItemConfigInstanceCSV {
    int nID = 0;    // gift number: index into the bought-count list
    int nType = 0;  // gift kind (shop category)
    GiftItem item;
    int limit = 0;     // how often it can be taken
    int dayLimit = 0;  // daily limit
    GiftShopMoney money;
    std::string strStoreType;   // not used by the menus
    int StoreType_subType = 0;  // not used by the menus
    int img = 0;                // picture index
    int version = 0;            // display variant
};

}  // namespace data
