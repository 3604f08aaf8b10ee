/*
 * Switches the second box between the skin page and the shop page. Both paths open the box first,
 * then swap pages, title and tab marks, and call SyncShopBox last, when the new page is already in
 * place. Without a UI the pages still switch, but the box and its title are left alone.
 */
#include "meta/shop_show_controll.h"

#include "game/localized.h"
#include "meta/add_gift_item.h"
#include "meta/menu_kit.h"
#include "meta/skin_setting.h"
#include "meta/ui.h"

namespace meta {

void ShopShowControll::ShowGift() {
    UI* ui = UI::Instance();
    if (ui)
        ui->OpenSecondBox();
    gameObject().SetActive(true);
    SetShown(skinPage, true);
    if (skin_setting) {
        skin_setting->UpdateCells(true);
        skin_setting->mUpdate(true);
    }
    if (ui) {
        SetShown(ui->gameScence, false);
        SetText(ui->shopTitle.get(), game::Localized("SKINS"));
    }
    SetShown(shopObj, false);
    HideType(1);
    if (ui)
        ui->SyncShopBox();
}

void ShopShowControll::ShowShop(int value) {
    UI* ui = UI::Instance();
    if (ui)
        ui->OpenSecondBox();
    auto* page = GetComponent<addGiftItem>();
    // The gift list may sit on this object or on shopObj; with neither, the page opens without
    // adding cells.
    if (!page && shopObj)
        page = shopObj->GetComponent<addGiftItem>();
    if (page)
        page->Add(value);
    if (ui) {
        SetShown(ui->gameScence, false);
        SetText(ui->shopTitle.get(), game::Localized("SHOP"));
    }
    SetShown(skinPage, false);
    SetShown(shopObj, true);
    HideType(0);
    gameObject().SetActive(true);
    if (ui)
        ui->SyncShopBox();
}

void ShopShowControll::HideType(int value) {
    // The marks work in opposite pairs: value 1 shows giftBack and shopBt and hides shopBack and
    // giftBt, and other values do the reverse.
    const bool skinTab = value == 1;
    SetShown(shopBack, !skinTab);
    SetShown(giftBt, !skinTab);
    SetShown(giftBack, skinTab);
    SetShown(shopBt, skinTab);
}

}  // namespace meta
