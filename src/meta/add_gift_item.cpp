/*
 * Fills the gift page and keeps it in step with sales. Add clears the container and makes a cell
 * for each gift that Lists accepts; Lists in turn asks SoldOut, which compares the stored sale
 * counters with the gift's limit. After a sale CountSale updates the counter and hides the cell by
 * the name Add gave it, so both must build that name alike.
 */
#include "meta/add_gift_item.h"

#include "data/gift_shop_config.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/init_gift_item1.h"
#include "meta/ui.h"

namespace meta {

using game::Base;

namespace {

// Gifts of this version and older are kept in the table for old clients only.
constexpr int kLastHiddenVersion = 120;
constexpr int kNeverListed = 4;
constexpr int kHiddenWithoutAds = 3;

}  // namespace

bool addGiftItem::Lists(const data::GiftItemConfigInstanceCSV& gift, int type) {
    if (gift.version <= kLastHiddenVersion || gift.nType == kNeverListed)
        return false;
    if (gift.nType == kHiddenWithoutAds && Base::isNoAds)
        return false;
    if (SoldOut(gift))
        return false;
    // On page -1 the category no longer matters beyond the exclusions above; only gifts paid by
    // video are left out.
    if (type == -1)
        return gift.money.seead == 0;
    return gift.nType == type;
}

bool addGiftItem::SoldOut(const data::GiftItemConfigInstanceCSV& gift) {
    // An ID outside shopDatas has no counter, so such a gift does not count as sold out whatever
    // its limit.
    const bool counted = gift.nID >= 0 && gift.nID < int(Base::shopDatas.size());
    return gift.limit > 0 && counted && Base::shopDatas[size_t(gift.nID)] >= gift.limit;
}

void addGiftItem::CountSale(const data::GiftItemConfigInstanceCSV& gift) {
    if (gift.limit <= 0)
        return;
    // The sale is counted before SoldOut reads the counter: with a limit of 1, the first sale
    // already hides the cell.
    Base::setShopData(gift.nID, 1);
    if (!SoldOut(gift))
        return;
    engine::Transform* container = CellContainer();
    if (engine::Transform* cell =
            container ? container->Find("gift" + std::to_string(gift.nID)) : nullptr)
        cell->gameObject().SetActive(false);
}

engine::Transform* addGiftItem::CellContainer() const {
    return transform().Find("bg-2/background/layout");
}

void addGiftItem::Add(int type) {
    shopType = type;
    data::GiftShopConfig* config = data::GiftShopConfig::instance();
    engine::Transform* container = CellContainer();
    if (!config || !container) {
        engine::Log::Warning("addGiftItem: no gift table or cell container");
        return;
    }
    for (engine::Transform* child : container->children()) {
        // Children tagged "ignore" belong to the page itself and survive a rebuild. The others are
        // hidden at once because destruction waits for the frame's end.
        if (!child->gameObject().CompareTag("ignore")) {
            child->gameObject().SetActive(false);
            engine::Destroy(child->gameObject());
        }
    }
    if (type != -1)
        engine::Log::Info("SHOP " + std::to_string(type));
    for (const data::GiftItemConfigInstanceCSV& gift : config->_Gifts) {
        if (!Lists(gift, type) || !config->_T1_Item)
            continue;
        engine::GameObject& cell = engine::Instantiate(*config->_T1_Item, container);
        cell.name = "gift" + std::to_string(gift.nID);
        // Switched on before Set, because Set may switch the cell off again: stamina gifts hide
        // themselves while hearts are disabled.
        cell.SetActive(true);
        copyLast = &cell;
        if (auto* item = cell.GetComponent<initGiftItem1>())
            item->Set(gift);
    }
    isChange = true;
}

void addGiftItem::Close() {
    UI* ui = UI::Instance();
    // The player's state decides which screen comes back: the game screen when dead or playing,
    // the main screen when waiting.
    const game::userstat stat = game::mc::stat;
    if (ui && (stat == game::userstat::DEAD || stat == game::userstat::PLAYING))
        SetShown(ui->gameScence, true);
    else if (ui && stat == game::userstat::WAITTING)
        SetShown(ui->mainScence, true);
    if (ui)
        ui->CloseSecondBox();
}

}  // namespace meta
