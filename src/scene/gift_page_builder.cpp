// The gift page: its cell grid, the cell template with its price, count, picture and
// video parts, the item pictures and the badge backgrounds, and the gift table.
#include "data/gift_shop_config.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_group.h"
#include "game/localized.h"
#include "meta/add_gift_item.h"
#include "meta/init_gift_item1.h"
#include "meta/update_see_ad_text.h"
#include "scene/menu_style.h"
#include "scene/meta_builder.h"
#include "scene/wallet_builder.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Transform;
using namespace ui_kit;
using namespace menu_style;

constexpr engine::Vector2 kCellSize{310, 400};
// Below the title and tabs, above the banner strip.
constexpr engine::UiPlacement kPageArea{{0, 0}, {1, 1}, {0, -100}, {0, -440}};

engine::Ref<GameObject> Picture(Transform& holder, const std::string& name, const std::string& icon,
                                engine::Color color) {
    engine::Image& image = Icon(name, holder, engine::kUiFill, icon, color);
    image.gameObject().SetActive(false);
    return &image.gameObject();
}

void SetItemPictures(meta::initGiftItem1& cell, Transform& holder, const meta::UI& ui) {
    cell.Coin = Picture(holder, "CoinPicture", "coin", kGold);
    cell.Crown = Picture(holder, "CrownPicture", "crown", {1, 0.7f, 0.2f, 1});
    cell.Spirit = Picture(holder, "SpiritPicture", "energy", kGold);
    cell.Revive = Picture(holder, "RevivePicture", "token", kGreen);
    cell._spiritInifite = Picture(holder, "InfiniteSpiritPicture", "infinite", kGold);
    cell._reviveInifite = Picture(holder, "InfiniteRevivePicture", "infinite", kGreen);
    cell.Skin = Picture(holder, "SkinPicture", "", kWhite);
    // Gift value v shows skin v - 1; entry 0 of the icons is the default picture.
    for (size_t k = 2; k < ui.icons.size(); ++k)
        cell.skinSprites.push_back(ui.icons[k]);
}

// The price strip at the bottom: "moneyBack" under "money" and "moneyIcon" (siblings, so
// a video gift hides its strip and keeps the video mark).
void PriceParts(Transform& t) {
    Rounded("moneyBack", t, At(kBottom, {0, 60}, {260, 90}), {0.1f, 0.12f, 0.22f, 1}, 2)
        .raycastTarget = false;
    Icon("moneyIcon", t, At(kBottom, {-80, 60}, {64, 64}), "", kWhite);
    Label("money", t, At(kBottom, {30, 60}, {170, 80}), "", 48, kWhite, true);
}

void VideoParts(meta::initGiftItem1& cell, Transform& t) {
    GameObject& mark = Panel("ADICON", t, At(kBottom, {0, 60}, {260, 90}));
    Rounded("Back", mark.transform(), engine::kUiFill, kBlue, 2).raycastTarget = false;
    Icon("Icon", mark.transform(), At({0, 0.5f}, {50, 0}, {60, 60}), "video", kWhite);
    Label("Text", mark.transform(), At(kCentre, {30, 0}, {170, 80}), game::Localized("FORFREE"), 44,
          kWhite, true);
    mark.SetActive(false);
    cell.ADICON = &mark;
    engine::Text& waiting = Label("limitText", t, At(kBottom, {0, 60}, {290, 90}),
                                  game::Localized("AD_LOADING"), 42, kPale);
    ShrinkToFitBox(waiting, 42);
    waiting.gameObject().SetActive(false);
    engine::Text& counter =
        Label("LimitCount", t, At({1, 1}, {-65, -40}, {110, 56}), "", 42, kGold, true);
    counter.gameObject().AddComponent<meta::updateSeeAdText>().text = &counter;
    counter.gameObject().SetActive(false);
    cell.LimitCount = &counter;
}

GameObject& CellTemplate(Transform& page, const meta::UI& ui) {
    engine::Image& back = Rounded("GiftCell", page, At(kTop, {0, 0}, kCellSize), kCardLight, 2);
    Transform& t = back.transform();
    back.gameObject().AddComponent<engine::Button>();
    auto& cell = back.gameObject().AddComponent<meta::initGiftItem1>();
    GameObject& badge = Panel("IMG", t, At({0, 1}, {50, -50}, {76, 76}));
    engine::Image& badgeBack = Fill("BG", badge.transform(), engine::kUiFill, kWhite);
    badgeBack.raycastTarget = false;
    Icon("Star", badge.transform(), At(kCentre, {0, 0}, {50, 50}), "star", kWhite);
    badge.SetActive(false);
    cell.IMG = &badge;
    cell.BG = &badgeBack.gameObject();
    Panel("itemIcon", t, At(kTop, {0, -125}, {140, 140}));
    // A count ("x5") or a skin's name, on up to two lines.
    engine::Text& count = Label("count", t, At(kTop, {0, -248}, {296, 100}), "", 50, kWhite, true);
    ShrinkToFitBox(count, 42);
    PriceParts(t);
    VideoParts(cell, t);
    cell._spirit = engine::Sprite::Load("icon_energy");
    cell._Crown = engine::Sprite::Load("icon_crown");
    cell._Coin = engine::Sprite::Load("icon_coin");
    cell._AD = engine::Sprite::Load("icon_video");
    GameObject& pictures = Panel("Pictures", t, engine::kUiFill);
    SetItemPictures(cell, pictures.transform(), ui);
    back.gameObject().SetActive(false);
    return back.gameObject();
}

}  // namespace

GameObject& BuildGiftPage(GameObject& box, meta::UI& ui) {
    GameObject& page = Panel("GiftPage", box.transform(), kPageArea);
    auto& shop = page.AddComponent<meta::addGiftItem>();
    ui._giftShop = &shop;
    GameObject& bg = Panel("bg-2", page.transform(), engine::kUiFill);
    GameObject& background = Panel("background", bg.transform(), engine::kUiFill);
    GameObject& layout = Panel("layout", background.transform(), engine::kUiFill);
    auto& grid = layout.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCellSize;
    grid.spacing = {24, 24};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.padding.top = 140;
    BuildWallet("GiftWallet", page.transform(), At(kTop, {0, -70}, {460, 100}), ui);
    // The gift table lives on the always-active UI object, so it is built at scene start.
    auto& table = ui.gameObject().AddComponent<data::GiftShopConfig>();
    if (auto text = engine::Resources::LoadText("gift_shop"))
        table.text = *text;
    table._T1_Item = &CellTemplate(page.transform(), ui);
    // Badge backgrounds by the table's "img": none, green, gold, red.
    ui.UIIMGS = {nullptr, &PlainSprite("GiftBadge1", kGreen), &PlainSprite("GiftBadge2", kGold),
                 &PlainSprite("GiftBadge3", kRed)};
    page.SetActive(false);
    return page;
}

}  // namespace scene
