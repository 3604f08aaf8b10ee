/*
 * Keeps the current shop component and builds its gift list from the table text on demand. Awake
 * makes a component current without parsing; the first instance() call after that runs LoadConfig,
 * and later calls return the same list.
 */
#include "data/gift_shop_config.h"

#include "data/csv.h"

namespace data {
namespace {

// A function-local static is constructed at the first call, so it does not depend on the
// initialisation order of other globals.
engine::Ref<GiftShopConfig>& Current() {
    static engine::Ref<GiftShopConfig> current;
    return current;
}

}  // namespace

GiftShopConfig* GiftShopConfig::instance() {
    GiftShopConfig* config = Current().get();
    if (config && !config->built_)
        config->LoadConfig();
    return config;
}

void GiftShopConfig::Awake() {
    // A component that awakes later takes the place of the earlier one.
    Current() = this;
}

void GiftShopConfig::LoadConfig() {
    // Set before parsing, so a table that fails to load is not parsed again at every instance()
    // call.
    built_ = true;
    // A direct call rebuilds the list, which invalidates references to the old gifts.
    _Gifts.clear();
    CSV table(NotANumber::ReadsZero);
    if (!table.loadTextAsset(text, "gift_shop.csv"))
        return;
    // Row 0 gives no gift: a count of 3 yields two.
    for (int row = 1; row < table.getCount(); ++row)
        _Gifts.push_back(ReadGift(table, row));
}

GiftItemConfigInstanceCSV GiftShopConfig::ReadGift(const CSV& table, int row) {
    GiftItemConfigInstanceCSV gift;
    gift.nID = table.getInt(row, "nid");
    GiftItem::loadItemData(row, gift.item, table);
    gift.item._Times = table.getInt(row, "time");
    gift.limit = table.getInt(row, "limit");
    gift.dayLimit = table.getInt(row, "daycount");
    gift.nType = table.getInt(row, "type");
    gift.money.seead = table.getInt(row, "seead");
    gift.money.usemoney = table.getFloat(row, "usemoney");
    gift.money.usespirit = table.getInt(row, "usespirit");
    gift.money.usecoin = table.getInt(row, "usecoin");
    gift.money.usecrown = table.getInt(row, "usecrown");
    gift.StoreType_subType = table.getInt(row, "storetype_subtype");
    gift.strStoreType = table.getString(row, "storetype");
    gift.img = table.getInt(row, "img");
    gift.version = table.getInt(row, "version");
    return gift;
}

}  // namespace data
