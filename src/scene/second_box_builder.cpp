// The second box ("secondFuncBox"): the page switcher with its tabs, the skin page with its
// 20 cells, the top-up panel and the gift page; and the skin detail view and trial box
// above it.
#include "engine/core/resources.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "meta/shop_show_controll.h"
#include "meta/skin_portraits.h"
#include "meta/skin_setting.h"
#include "meta/skins_list_info.h"
#include "scene/menu_builder.h"
#include "scene/menu_style.h"
#include "scene/meta_builder.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ui_kit;
using namespace menu_style;

constexpr int kSkins = 20;
// Two columns: the longest one-word names ("Geheimnisvoller", "Франкенштейн") need the
// room of half the page at the smallest readable size.
constexpr Vector2 kSkinCell{495, 350};
// Below the title and tabs, above the banner strip (200 units high at 3:4).
constexpr engine::UiPlacement kPageArea{{0, 0}, {1, 1}, {0, -50}, {0, -540}};

// Skin pictures: each skin's portrait (the UI's icon k + 1), one template per skin.
std::vector<engine::Ref<GameObject>> SkinPictures(Transform& holder, const meta::UI& ui) {
    // Starts at 1, so icon 0 gets no picture and the returned list is indexed by skin: with 21
    // icons it holds Picture0 to Picture19, and Picture0 shows icons[1]. With no icons, or just
    // one, the list is empty.
    std::vector<engine::Ref<GameObject>> pictures;
    for (size_t k = 1; k < ui.icons.size(); ++k) {
        engine::Image& picture =
            Icon("Picture" + std::to_string(k - 1), holder, engine::kUiFill, "");
        picture.sprite = ui.icons[k];
        // Hidden because these are templates, given to the cell as iconList, and not pictures to
        // be seen where they stand.
        picture.gameObject().SetActive(false);
        pictures.emplace_back(&picture.gameObject());
    }
    return pictures;
}

// Builds the one hidden cell that SkinSetting receives as itemCell. It contains the parts for
// every state of a skin at once, and some share a place, so the code that fills a cell has to
// choose which of them are active.
GameObject& SkinCellTemplate(Transform& page,
                             const std::vector<engine::Ref<GameObject>>& pictures) {
    engine::Image& back = Rounded("SkinCell", page, At(kTop, {0, 0}, kSkinCell), kCardLight, 2);
    Transform& t = back.transform();
    auto& cell = back.gameObject().AddComponent<meta::CSCell>();
    back.gameObject().AddComponent<engine::Button>();
    cell.bgimg = &back.gameObject();
    GameObject& icon = Panel("icon", t, At(kTop, {0, -108}, {176, 176}));
    // The disc sits on the icon panel itself, behind whatever picture is put inside it. It ignores
    // raycasts so that taps reach the cell's button.
    engine::Image& fallback = icon.AddComponent<engine::Image>();
    fallback.sprite = engine::Sprite::Load("ui_disc");
    fallback.raycastTarget = false;
    cell.icon = &icon;
    cell.iconList = pictures;
    // Two lines for the longer names.
    cell.iname = &Label("iname", t, At(kTop, {0, -244}, {465, 100}), "", 46, kWhite, true);
    ShrinkToFitBox(*cell.iname, 42);
    cell.desc = &Label("desc", t, At(kBottom, {0, 36}, {465, 56}), "", 42, kPale);
    ShrinkToFit(*cell.desc, 42);
    // A text holder that is not drawn: it is inactive from the start and reached through
    // cell.descbak.
    engine::Text& longText = Label("descbak", t, engine::kUiFill, "", 10);
    longText.gameObject().SetActive(false);
    cell.descbak = &longText;
    // The bar has the same anchor and offset as desc, so the two are alternatives; with both
    // active the text would lie over the bar.
    engine::Image& bar = Rounded("pbar", t, At(kBottom, {0, 36}, {360, 30}), {1, 1, 1, 0.2f}, 4);
    engine::Image& fill = Fill("process", bar.transform(), engine::kUiFill, kGreen);
    // A Filled image with a horizontal method is cut by its fill amount instead of resized, so
    // progress is set on cell.process while pbar shows or hides the bar as a whole.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    cell.process = &fill;
    cell.pbar = &bar.gameObject();
    engine::Image& lock = Icon("lock", t, At({1, 1}, {-45, -45}, {60, 60}), "lock", kPale);
    cell.notGetList.emplace_back(&lock.gameObject());
    // The check mark takes the same corner as the lock above, so a cell should show one or the
    // other.
    cell.choose =
        &Icon("choose", t, At({1, 1}, {-45, -45}, {70, 70}), "check", kGreen).gameObject();
    cell.selected = &Rounded("selected", t, engine::kUiFill, {1, 1, 1, 0.15f}, 2).gameObject();
    back.gameObject().SetActive(false);
    return back.gameObject();
}

// Fills the tab bar with the title, two tabs and the close control, then hides it. Each tab is a
// pair of buttons in one place, a coloured one for the open page and a plain one for the closed
// page.
void BuildTabs(GameObject& tabs, meta::UI& ui, meta::ShopShowControll& switcher) {
    Transform& t = tabs.transform();
    ui.shopTitle =
        &Caption("shopTitle", t, At(kTop, {0, -110}, {700, 110}), Text("SKINS"), 72, kGold, true);
    const auto tab = [&](const char* name, float x, engine::Color color,
                         const char* key) -> GameObject& {
        return MakeButton(name, t, At(kTop, {x, -240}, {400, kTapSize}), color, Text(key), 52)
            .gameObject();
    };
    // The field names run against the labels: giftBack and giftBt are the SKINS tab, while
    // shopBack and shopBt are the GIFTS tab. The tap handlers below follow the labels, so go by
    // those when changing a page.
    switcher.giftBack = &tab("SkinTabOn", -210, kBlue, "SKINS");
    switcher.giftBt = &tab("SkinTab", -210, kCardLight, "SKINS");
    switcher.shopBack = &tab("GiftTabOn", 210, kGreen, "GIFTS");
    switcher.shopBt = &tab("GiftTab", 210, kCardLight, "GIFTS");
    // Only the plain tabs get a listener. The coloured ones mark the page that is already open and
    // have nothing to do on a tap.
    OnTap(*switcher.giftBt->GetComponent<engine::Button>(), ui,
          [](meta::UI& u) { u.OpenSkinBox(); });
    OnTap(*switcher.shopBt->GetComponent<engine::Button>(), ui,
          [](meta::UI& u) { OpenGiftPage(u); });
    engine::Button& close = IconButton("ShopClose", t, {1, 1}, {-80, -92}, kTapSize, kRed, "close");
    // The gift page may have opened over the fail screen, which its close brings back.
    OnTap(close, ui, [](meta::UI& u) {
        // One control closes either page, so the page is worked out at the tap: CloseGiftBox if
        // the gift page is shown, and CloseSkinBox in every other case, including when the
        // switcher is gone.
        const auto* pages = u.shopShowControll.get();
        if (pages && meta::UI::IsShown(pages->shopObj))
            u.CloseGiftBox(0);
        else
            u.CloseSkinBox();
    });
    tabs.SetActive(false);
}

// Builds the skin list and hands it to the switcher. The cell template and its pictures hang under
// the page, outside the scrolled content, so the grid does not lay them out as cells.
GameObject& BuildSkinPage(GameObject& box, meta::ShopShowControll& switcher, meta::UI& ui) {
    GameObject& page = Panel("backgroundSkin", box.transform(), kPageArea);
    GameObject& listObject =
        Panel("SkinSetting", page.transform(), {{0, 0}, {1, 1}, {0, 0}, {-60, 0}});
    listObject.AddComponent<engine::Image>().color = {1, 1, 1, 0.01f};
    listObject.AddComponent<engine::RectMask2D>();
    auto& scroll = listObject.AddComponent<engine::ScrollRect>();
    auto& list = listObject.AddComponent<meta::SkinSetting>();
    // Pivot at the bottom: the list page places it at minus its height to show the top.
    auto& content = engine::CreateUiRect("layout", listObject.transform(),
                                         {{0, 1}, {1, 1}, {0, -800}, {0, 800}, {0.5f, 0}});
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kSkinCell;
    grid.spacing = {30, 30};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    // Two cells and the gap need 2 * 495 + 30 = 1020 units of width. Twenty skins make ten rows,
    // 10 * 350 + 9 * 30 + 20 = 3790 units high with the top padding.
    grid.constraintCount = 2;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.padding.top = 20;
    scroll.content = &content;
    scroll.horizontal = false;
    list.scroll = &scroll;
    list.itemList = &content.gameObject();
    // The same size as the cell's icon panel, because each picture is set to fill its parent.
    GameObject& holder = Panel("Pictures", page.transform(), At(kCentre, {0, 0}, {176, 176}));
    list.itemCell = &SkinCellTemplate(page.transform(), SkinPictures(holder.transform(), ui));
    auto& portraits = page.AddComponent<meta::SkinPortraits>();
    // Uses the same shift as SkinPictures: icons[k] belongs to the texture "SkinPortrait" + (k -
    // 1). The two lists line up only while both loops start at 1.
    for (size_t k = 1; k < ui.icons.size(); ++k) {
        const std::string name = "SkinPortrait" + std::to_string(k - 1);
        portraits.portraits.emplace_back(engine::Resources::Load<engine::RenderTexture>(name));
    }
    switcher.skin_setting = &list;
    switcher.skinPage = &page;
    page.SetActive(false);
    return page;
}

// Builds the top-up panel with its pack data, an empty title and a hidden cell template, and
// returns the component so that the caller can connect it further.
meta::TiliAddChild& BuildTopUp(GameObject& box) {
    engine::Image& shade = Fill("TiliAdd", box.transform(), engine::kUiFill, kShade);
    GameObject& page = shade.gameObject();
    auto& panel = page.AddComponent<meta::TiliAddChild>();
    auto& packs = page.AddComponent<data::BuyConfig>();
    packs.TCounts_0 = {5, 10, 20};
    packs.TCounts_1 = {100, 500, 1000};
    packs.TCounts_2 = {1, 3, 5};
    packs.TTexts = {Text("TAKE"), Text("TAKE"), Text("TAKE")};
    // Coloured as the menu's counters show them.
    packs.TSprites = {TintedIcon("PackEnergy", "energy", kGold),
                      TintedIcon("PackCoin", "coin", kGold),
                      TintedIcon("PackToken", "token", kGreen)};
    // Child 1 holds the cells' container as its child 0.
    Rounded("Card", page.transform(), At(kCentre, {0, 70}, {860, 960}), kCard, 2);
    // The card before this is child 0 of the page and this area is child 1. Adding anything to the
    // page ahead of them, or a sibling ahead of "content", would break the lookup by index.
    GameObject& packsArea = Panel("Packs", page.transform(), At(kCentre, {0, -10}, {760, 760}));
    auto& content = engine::CreateUiRect("content", packsArea.transform(),
                                         {{0, 1}, {1, 1}, {0, -800}, {0, 800}, {0.5f, 0}});
    // Three cells of 220 with two gaps of 30 take 720 units, which fits the area's 760, so this
    // list has no ScrollRect or mask.
    auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 30;
    column.childForceExpandHeight = false;
    Caption("title", page.transform(), At(kCentre, {0, 460}, {620, 110}), "", 56, kGold, true);
    engine::Button& close =
        IconButton("TiliClose", page.transform(), kCentre, {370, 500}, kTapSize, kRed, "close");
    // OnTap only serves meta::UI, so the panel's own close repeats the pattern by hand: hold a
    // Ref, then test it before the call.
    engine::Ref<meta::TiliAddChild> self(&panel);
    close.onClick.AddListener([self] {
        if (self)
            self->Close();
    });
    engine::Image& cell =
        Rounded("PackCell", page.transform(), At(kTop, {0, 0}, {760, 220}), kCardLight, 2);
    // The component gets no pointers here, so treat the names and order of the three children
    // below as part of its contract. The one called "text" is a button, not a plain label.
    cell.gameObject().AddComponent<meta::initBuyCellItem>();
    Icon("icon", cell.transform(), At({0, 0.5f}, {110, 0}, {130, 130}), "energy");
    Label("count", cell.transform(), At({0, 0.5f}, {320, 0}, {280, 100}), "", 56, kWhite, true);
    MakeButton("text", cell.transform(), At({1, 0.5f}, {-160, 0}, {260, kTapSize}), kGreen, "", 52);
    cell.gameObject().SetActive(false);
    panel.ItemCell = &cell.gameObject();
    page.SetActive(false);
    return panel;
}

// Builds the detail view over the shop. `pageClose` is the tab bar's close button, which goes into
// the UI's hide list while this box goes into its show list.
void BuildSkinShow(Transform& canvas, meta::UI& ui, GameObject& pageClose) {
    GameObject& box = Panel("SkinShow", canvas, engine::kUiFill);
    // Room below the bar for the trial's button over the close button.
    Transform& card = Card(box, {820, 1060}).transform();
    // Entry k shows skin k's portrait.
    const std::vector<engine::Ref<engine::Sprite>> portraits(ui.icons.begin() + 1, ui.icons.end());
    // The portraits are stacked in one spot and gathered in SKINSLIST by skin number, so one at a
    // time should be active.
    for (size_t k = 0; k < portraits.size(); ++k) {
        engine::Image& picture =
            Icon("Skin" + std::to_string(k), card, At(kTop, {0, -220}, {240, 240}), "");
        picture.sprite = portraits[k];
        ui.SKINSLIST.emplace_back(&picture.gameObject());
    }
    ui.SKINSSHOWTEXT = &Label("SKINSSHOWTEXT", card, At(kTop, {0, -440}, {720, 160}), "", 46);
    ui.SKINSSHOWTRATEEXT =
        &Label("SKINSSHOWTRATEEXT", card, At(kTop, {0, -580}, {720, 80}), "", 56, kGold, true);
    engine::Image& bar =
        Rounded("SKINSSHOWTBAR", card, At(kTop, {0, -670}, {600, 40}), {1, 1, 1, 0.2f}, 4);
    engine::Image& fill = Fill("Fill", bar.transform(), engine::kUiFill, kGreen);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    ui.SKINSSHOWTBAR = &bar.gameObject();
    ui.SKINSSHOWTBARIMG = &fill;
    engine::Button& close = MakeButton("SkinShowClose", card, At(kBottom, {0, 110}, {460, 150}),
                                       kOrange, Text("CLOSE"), 56);
    OnTap(close, ui, [](meta::UI& u) { u.closeSkinShow(); });
    // Both buttons are 150 high and their offsets differ by 160, which leaves 10 units between
    // them. The trial button starts hidden, so the close button keeps the lower place either way.
    engine::Button& tryOn =
        MakeButton("SkinShowTry", card, At(kBottom, {0, 270}, {460, 150}), kGreen, Text("TRY"), 56);
    OnTap(tryOn, ui, [](meta::UI& u) { u.showSkinChance(); });
    ui.skinTryButton = &tryOn.gameObject();
    tryOn.gameObject().SetActive(false);
    // These calls append, so running this builder twice on the same UI would leave duplicate
    // entries in both lists.
    ui.SKINSHOWLIST.emplace_back(&box);
    ui.SKINHIDELIST.emplace_back(&pageClose);
    box.SetActive(false);
}

void BuildSkinChance(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("skinChanceBox", canvas, engine::kUiFill);
    Transform& card = Card(box, {820, 620}).transform();
    engine::Image& portrait = Icon("Icon", card, At(kTop, {0, -150}, {200, 200}), "skin");
    // The bat skin's portrait: entry k + 1 of the icons is skin k.
    if (ui.icons.size() > 8)
        portrait.sprite = ui.icons[8];
    Caption("Text", card, At(kTop, {0, -320}, {740, 100}), Text("TRY_SKIN"), 56, kWhite, true);
    engine::Button& wear = MakeButton("SkinChanceTry", card, At(kBottom, {0, 110}, {460, 150}),
                                      kGreen, Text("TRY"), 60);
    OnTap(wear, ui, [](meta::UI& u) { u.wearSkinTrial(); });
    engine::Button& close =
        IconButton("SkinChanceClose", card, {1, 1}, {-60, -60}, kTapSize, kRed, "close");
    OnTap(close, ui, [](meta::UI& u) { u.closeSkinChance(); });
    ui.skinChanceBox = &box;
    box.SetActive(false);
}

}  // namespace

// Builds the second box and the two boxes above it, and returns the top-up panel. The tab bar is
// created first so that it lies behind the pages, since it carries their background.
meta::TiliAddChild& BuildSecondBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("secondFuncBox", canvas, engine::kUiFill);
    ui.secondFuncBox = &box;
    // Two fields share one object, so hiding it through either hides it for both.
    ui.ShopBox = &box;
    // The tab bar carries the pages' background: it shows with the skin and gift pages.
    GameObject& tabs =
        Fill("ShopTabs", box.transform(), engine::kUiFill, {0.09f, 0.1f, 0.2f, 0.97f}).gameObject();
    auto& switcher = tabs.AddComponent<meta::ShopShowControll>();
    ui.shopShowControll = &switcher;
    BuildSkinPage(box, switcher, ui);
    switcher.shopObj = &BuildGiftPage(box, ui);
    meta::TiliAddChild& topUp = BuildTopUp(box);
    BuildTabs(tabs, ui, switcher);
    box.SetActive(false);
    // BuildTabs must have run by now: it creates the "ShopClose" child that is looked up and
    // dereferenced here. The detail and trial boxes go on the canvas after the second box, which
    // places them over it.
    BuildSkinShow(canvas, ui, tabs.transform().Find("ShopClose")->gameObject());
    BuildSkinChance(canvas, ui);
    return topUp;
}

}  // namespace scene
