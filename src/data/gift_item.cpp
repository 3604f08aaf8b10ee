/*
 * Maps the content columns of a table row to gift types through a fixed list, so a new kind of
 * content needs an entry there.
 */
#include "data/gift_item.h"

#include "data/csv.h"

namespace data {
namespace {

struct ContentColumn {
    const char* name;
    GiftItemType type;
};

constexpr ContentColumn kContentColumns[] = {
    {"noad", GiftItemType::Removead},
    {"coin", GiftItemType::Coin},
    {"crown", GiftItemType::Crown},
    {"spirit", GiftItemType::Spirit},
    {"revive", GiftItemType::Revive},
    {"infiniteSpirit", GiftItemType::InfiniteSpirit},
    {"infiniteRevive", GiftItemType::InfiniteRevive},
    {"skin", GiftItemType::Skin},
};

}  // namespace

void GiftItem::loadItemData(int row, GiftItem& item, const CSV& table) {
    for (const ContentColumn& column : kContentColumns) {
        const int count = table.getInt(row, column.name);
        // Zero counts are skipped, not erased, so an item that already holds entries keeps them;
        // callers pass a fresh one.
        if (count != 0)
            item._typecounts[column.type] = count;
    }
}

}  // namespace data
