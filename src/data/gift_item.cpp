/*
 * Turns the content columns of one table row into counts keyed by gift type, and turns a type back
 * into a name. The column table drives the loading, so a further content column needs one more
 * entry there and no new branch.
 */
#include "data/gift_item.h"

#include <iterator>

#include "data/csv.h"

namespace data {
namespace {

struct ContentColumn {
    const char* name;
    GiftItemType type;
};

// The strings must match the table's column headings, which differ from the enumerator names:
// "noad" fills Removead.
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

const char* GiftItemTypeName(GiftItemType type) {
    // Indexed by the enumerator's value, so the order must follow GiftItemType.
    static constexpr const char* kNames[] = {"invalide",       "Removead",       "Coin",
                                             "Crown",          "Spirit",         "Revive",
                                             "InfiniteSpirit", "InfiniteRevive", "Skin"};
    const int index = int(type);
    // A value such as -1 or 9 falls back to entry 0.
    return index >= 0 && index < int(std::size(kNames)) ? kNames[index] : kNames[0];
}

void GiftItem::loadItemData(int row, GiftItem& item, const CSV& table) {
    for (const ContentColumn& column : kContentColumns) {
        const int count = table.getInt(row, column.name);
        // A zero cell writes nothing, so a count already in `item` for that type stays.
        if (count != 0)
            item._typecounts[column.type] = count;
    }
}

}  // namespace data
