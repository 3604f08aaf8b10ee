#include "meta/shop_show_controll.h"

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
    if (ui)
        SetShown(ui->gameScence, false);
    SetShown(shopObj, false);
    HideType(1);
    if (ui)
        ui->SyncShopBox();
}

void ShopShowControll::ShowShop(int /*value*/) {}

void ShopShowControll::HideType(int value) {
    const bool skinTab = value == 1;
    SetShown(shopBack, !skinTab);
    SetShown(giftBt, !skinTab);
    SetShown(giftBack, skinTab);
    SetShown(shopBt, skinTab);
}

}  // namespace meta
