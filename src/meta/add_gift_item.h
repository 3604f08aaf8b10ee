// The gift page: lists the gift-shop table's bundles of one category as cells.
#pragma once

#include "data/gift_item.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace meta {

class addGiftItem : public engine::Component {
public:
    enum class GiftItemType { Type1 = 0, Type2 = 1 };

    int shopType = 0;  // the category shown; -1 every gift not paid by video
    engine::Ref<engine::GameObject> copyLast;
    bool isChange = false;

    // Rebuilds the cells for category `type` from the current gift list.
    void Add(int type);
    void Close();

    // Whether the page of category `type` lists `gift`.
    static bool Lists(const data::GiftItemConfigInstanceCSV& gift, int type);
    // A limited gift bought as often as its limit allows.
    static bool SoldOut(const data::GiftItemConfigInstanceCSV& gift);
    // Counts a granted sale of a limited gift; a gift that reached its limit leaves the open
    // page at once, so a second tap cannot charge again.
    void CountSale(const data::GiftItemConfigInstanceCSV& gift);

private:
    // "bg-2" → "background" → "layout" below the page.
    engine::Transform* CellContainer() const;
};

}  // namespace meta
