/*
 * Builds the main menu's buttons and the boxes they open, and stores the boxes in the UI
 * controller, whose methods the taps call. BuildMenus runs the steps in a fixed order, because
 * later ones use what earlier ones made and because objects created later lie on top. Most boxes
 * are built complete, handed to the controller and then switched off until needed. The daily card
 * is built separately by BuildDailyCard and hangs on the main menu itself.
 */
#include "scene/menu_builder.h"

#include <algorithm>

#include "data/activity_7day_config.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_group.h"
#include "game/mc.h"
#include "meta/acitivity_7day_init.h"
#include "meta/m_7day_show_check.h"
#include "meta/shop_show_controll.h"
#include "meta/tili_update.h"
#include "prompts/rate_us_popup_controller.h"
#include "scene/aspect_places.h"
#include "scene/menu_style.h"
#include "scene/meta_builder.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ui_kit;
using namespace menu_style;

// Gives null when the component's transform is not a RectTransform.
engine::RectTransform* RectOf(engine::Component& c) {
    return dynamic_cast<engine::RectTransform*>(&c.transform());
}

// Where a menu button goes: on narrow screens a wide pill in two rows of two under the
// tower, its caption beside its icon; on wide ones a tall tile in two columns beside the
// tower, its caption under its icon. Either gives the longest caption of the nine
// languages (one word, "Einstellungen") room at full size.
struct RowSlot {
    // Both centres are stored because the button is built in the narrow layout and AspectPlaces
    // keeps the wide one beside it.
    Vector2 narrow, wide;  // centres, from the bottom middle
};
constexpr Vector2 kPill{512, 150}, kTile{370, 290}, kPlay{760, 190};

// The menu must already carry an AspectPlaces, since its places are used without a null check. The
// caller attaches the tap handler to the returned button.
engine::Button& RowButton(const std::string& name, Transform& menu, RowSlot slot,
                          engine::Color color, const std::string& icon,
                          const std::string& caption) {
    engine::Image& back = Rounded(name, menu, At(kBottom, slot.narrow, kPill), kCardLight, 2);
    auto& button = back.gameObject().AddComponent<engine::Button>();
    Transform& t = back.transform();
    // Inside the 512 wide pill the tile spans 24 to 140 from the left and the caption 156 to 506,
    // so they stay 16 apart and the caption ends just before the edge.
    const Place tileNarrow = At({0, 0.5f}, {82, 0}, {116, 116});
    const Place tileWide = At(kTop, {0, -90}, {140, 140});
    engine::Image& tile = Rounded("Tile", t, tileNarrow, color, 1.5f);
    // Taken out of hit testing, so a tap on the coloured tile counts for the button behind it.
    tile.raycastTarget = false;
    Icon("Icon", tile.transform(), {{0.2f, 0.2f}, {0.8f, 0.8f}, {0, 0}, {0, 0}}, icon);
    const Place textNarrow = At({0, 0.5f}, {331, 0}, {350, 140});
    const Place textWide = At(kBottom, {0, 75}, {346, 120});
    engine::Text& text = Label(name + "Caption", t, textNarrow, caption, 48, kWhite, true);
    ShrinkToFitBox(text, 42);
    // Button, tile and caption each need an entry. If one were left out, it would keep its pill
    // position while the others moved to the tall tile.
    auto& places = menu.gameObject().GetComponent<AspectPlaces>()->places;
    places.push_back(
        {RectOf(button), At(kBottom, slot.narrow, kPill), At(kBottom, slot.wide, kTile)});
    places.push_back({RectOf(tile), tileNarrow, tileWide});
    places.push_back({RectOf(text), textNarrow, textWide});
    return button;
}

// Needs ui.mainScence to exist already. AspectPlaces is added before the first RowButton, which
// looks it up on the menu.
void BuildMenuRow(meta::UI& ui, meta::TiliAddChild& topUp) {
    Transform& menu = ui.mainScence->transform();
    menu.gameObject().AddComponent<AspectPlaces>();
    // Pills centred at 264 on either side leave a gap of 16 between them, and the rows, 162 apart
    // with a height of 150, leave 12. Tiles centred at 515 begin 330 from the middle, which keeps
    // the space between them free for the tower.
    constexpr float kPillX = 264, kUpperPill = 614, kLowerPill = 452;
    constexpr float kTileX = 515, kUpperTile = 965, kLowerTile = 640;
    OnTap(RowButton("SkinBTN", menu, {{-kPillX, kUpperPill}, {-kTileX, kUpperTile}}, kBlue, "skin",
                    Text("SKINS")),
          ui, [](meta::UI& u) { u.OpenSkinBox(); });
    OnTap(RowButton("ShopBTN", menu, {{kPillX, kUpperPill}, {kTileX, kUpperTile}}, kGreen, "gift",
                    Text("GIFTS")),
          ui, [](meta::UI& u) { OpenGiftPage(u); });
    OnTap(RowButton("SettingsBTN", menu, {{-kPillX, kLowerPill}, {-kTileX, kLowerTile}}, kGrey,
                    "settings", Text("SETTINGS")),
          ui, [](meta::UI& u) { u.OpenNewSettingBox(); });
    OnTap(RowButton("HellStageBTN", menu, {{kPillX, kLowerPill}, {kTileX, kLowerTile}}, kRed,
                    "hell", Text("HELL_STAGES")),
          ui, [](meta::UI& u) { u.showHellModeBox(); });

    // Play close over the banner on narrow screens, so the ball's bounce shows above the
    // pills; at 3:4 the banner strip is taller.
    if (Transform* play = menu.Find("PlayBTN")) {
        auto& places = menu.gameObject().GetComponent<AspectPlaces>()->places;
        // Play is 190 tall, so at 262 its top is at 357, 20 below the lower pills, which start at
        // 377. In the wide layout it is wider than the gap between the tiles, so height keeps them
        // apart: its top is at 457 and the lower tiles start at 495.
        places.push_back({dynamic_cast<engine::RectTransform*>(play), At(kBottom, {0, 262}, kPlay),
                          At(kBottom, {0, 362}, kPlay)});
    }

    // The tap listeners outlive this function, so they hold a copied Ref and test it before use
    // instead of keeping the topUp reference.
    engine::Ref<meta::TiliAddChild> panel(&topUp);
    // The outer lambda captures by reference because it is used only here; the listener inside
    // copies the panel and the type, as it runs later.
    const auto topUpButton = [&](const char* name, Vector2 anchor, float x, int type) {
        engine::Button& plus = IconButton(name, menu, anchor, {x, -90}, kTapSize, kGreen, "plus");
        plus.onClick.AddListener([panel, type] {
            if (panel)
                panel->ShowType(type);
        });
    };
    // The two buttons mirror each other, 392 in from the left and from the right edge. The BuyType
    // becomes the page that ShowType is asked for.
    topUpButton("SpiritAddBTN", {0, 1}, 392, int(data::BuyType::Tili));
    topUpButton("ReviveAddBTN", {1, 1}, -392, int(data::BuyType::Revive));
}

}  // namespace

// Stands outside the unnamed namespaces because the header declares it for other code; the GIFTS
// button above uses it too.
void OpenGiftPage(meta::UI& ui) {
    ui.OpenGiftBox(0);
    ui.ShowShop(-1);
}

namespace {

// One switch row of the settings box: an icon, its caption and the "off" mark.
GameObject& SettingRow(const std::string& name, Transform& card, float y, const std::string& icon,
                       const std::string& caption, engine::Ref<GameObject>* offMark) {
    // The row is itself the button but gets no handler here; the caller fetches the Button from
    // the returned object. Pass null for offMark when the row has no on and off state.
    engine::Image& row = Rounded(name, card, At(kTop, {0, y}, {680, 150}), kCardLight, 2.0f);
    row.gameObject().AddComponent<engine::Button>();
    Icon("Icon", row.transform(), At({0, 0.5f}, {90, 0}, {90, 90}), icon);
    Caption("Caption", row.transform(), At({0, 0.5f}, {350, 0}, {380, 90}), caption, 52);
    if (offMark) {
        engine::Image& off =
            Icon("Off", row.transform(), At({1, 0.5f}, {-90, 0}, {80, 80}), "close", kRed);
        *offMark = &off.gameObject();
        // The mark starts hidden, so a row reads as switched on until the controller shows it.
        off.gameObject().SetActive(false);
    }
    return row.gameObject();
}

// The rows are 170 apart and 150 tall, which leaves 20 between them. The last one, centred at
// -770, ends at -845 in a card 1000 tall, so one more row at this spacing would run past the
// bottom edge.
void BuildSettingsBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("settingBox", canvas, engine::kUiFill);
    Transform& card = Card(box, {820, 1000}).transform();
    Caption("Title", card, At(kTop, {0, -100}, {700, 110}), Text("SETTINGS"), 76, kGold, true);
    GameObject& sound = SettingRow("soundButton", card, -260, "sound", Text("SOUND"), &ui.soundoff);
    GameObject& vibrate =
        SettingRow("vibrateButton", card, -430, "vibrate", Text("VIBRATION"), &ui.vibrateoff);
    GameObject& board =
        SettingRow("gcButton", card, -600, "leaderboard", Text("LEADERBOARD"), nullptr);
    GameObject& store = SettingRow("storeButton", card, -770, "star", Text("RATE_GAME"), nullptr);
    ui.soundButton = &sound;
    ui.vibrateButton = &vibrate;
    ui.gcButton = &board;
    ui.storeButton = &store;
    OnTap(*sound.GetComponent<engine::Button>(), ui, [](meta::UI& u) { u.SoundsClicked(); });
    OnTap(*vibrate.GetComponent<engine::Button>(), ui, [](meta::UI& u) { u.VibrateClicked(); });
    OnTap(*board.GetComponent<engine::Button>(), ui, [](meta::UI& u) { u.ShowGC(); });
    // The player asked to rate: the store's review flow at once, whatever the prompt's timing.
    OnTap(*store.GetComponent<engine::Button>(), ui, [](meta::UI& u) {
        u.ShowRateUs();
        // The controller is looked up at the tap, not while building. Without an instance the tap
        // still runs ShowRateUs and the click.
        if (auto* rating = prompts::RateUsPopupController::instance())
            rating->ShowReviewNow();
        u.PlayClick();
    });
    engine::Button& close =
        IconButton("SettingsClose", card, {1, 1}, {-20, -20}, kTapSize, kRed, "close");
    OnTap(close, ui, [](meta::UI& u) { u.CloseNewSettingBox(); });
    ui.settingBox = &box;
    box.SetActive(false);
}

void BuildAdBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("ADBox", canvas, engine::kUiFill);
    Fill("Shade", box.transform(), engine::kUiFill, kShade);
    engine::Image& card =
        Rounded("revive2", box.transform(), At(kCentre, {0, 0}, {600, 420}), kCard, 2.0f);
    Caption("ADLOAD", card.transform(), At(kTop, {0, -300}, {540, 100}), Text("AD_LOADING"), 56);
    engine::Image& circle =
        Icon("CIRCLE", card.transform(), At(kTop, {0, -140}, {140, 140}), "coin", kGold);
    // Replaces the coin sprite that Icon set with a plain disc, drawn three quarters full;
    // fillAmount belongs to the Filled type.
    circle.sprite = engine::Sprite::Load("ui_disc");
    circle.type = engine::ImageType::Filled;
    circle.fillAmount = 0.75f;
    ui.ADBox = &box;
    box.SetActive(false);
}

// A day cell: the reward, its label and the marks Acitivity7DayInit switches.
void DayCell(Transform& strip, int day, Vector2 at, Vector2 size) {
    // The outer panel bears the day number as its name, and the contents sit in a child "Cell"
    // that also carries the component. The labels start empty.
    GameObject& parent = Panel(std::to_string(day), strip, At({0.5f, 1}, at, size));
    GameObject& cell = Panel("Cell", parent.transform(), engine::kUiFill);
    Transform& t = cell.transform();
    Rounded("Back", t, engine::kUiFill, kCardLight, 1.5f).raycastTarget = false;
    // Sizes follow the shorter side, so the wide seventh cell keeps its rewards together in the
    // middle. A 260 by 220 cell gives icon 70.4 and x 56.32. The count boxes are 1.6 icons wide,
    // twice x, so they meet at the centre line without overlapping.
    const float side = std::min(size.x, size.y), icon = side * 0.32f, x = icon * 0.8f;
    // Tokens on the left, stamina on the right, each over its count.
    Icon("Reward", t, At(kCentre, {-x, 6}, {icon, icon}), "token", kGreen);
    Label("count", t, At(kBottom, {-x, 50}, {icon * 1.6f, 60}), "", 44, kWhite, true);
    Icon("SpiritIcon", t, At(kCentre, {x, 6}, {icon, icon}), "energy", kGold);
    Label("spirit", t, At(kBottom, {x, 50}, {icon * 1.6f, 60}), "", 44, kWhite, true);
    Label("Text_has_get", t, At(kTop, {0, -38}, {size.x - 10, 60}), "", 42, kGold, true);
    GameObject& other = Panel("HasNotGet", t, engine::kUiFill);
    Label("Text_has_not_get", other.transform(), At(kTop, {0, -38}, {size.x - 10, 60}), "", 42,
          kPale);
    // Of the state marks only this one starts hidden; the veil, the check mark and the highlight
    // start visible.
    other.SetActive(false);
    Rounded("mengban", t, engine::kUiFill, {0.02f, 0.03f, 0.08f, 0.6f}, 1.5f).raycastTarget = false;
    // The collected mark in the corner, clear of the rewards.
    Icon("picHasGot", t, At({1, 1}, {-side * 0.14f, -side * 0.14f}, {side * 0.22f, side * 0.22f}),
         "check", kGreen);
    engine::Image& nice = Rounded("nice", t, engine::kUiFill, {1, 0.83f, 0.25f, 0.28f}, 1.5f);
    nice.raycastTarget = false;
    // Added last, when the labels and marks it works with already exist under the cell.
    cell.AddComponent<meta::Acitivity7DayInit>();
}

}  // namespace

// As a child of the main menu the card disappears with it. Closing only hides the card, so it can
// be shown again. While go2Next is set the card starts hidden even if a bonus is due.
void BuildDailyCard(meta::UI& ui) {
    GameObject& card = Panel("7day", ui.mainScence->transform(), engine::kUiFill);
    auto& table = card.AddComponent<data::Activity7dayConfig>();
    // If the resource cannot be loaded, the table keeps its initial text and the card is still
    // built.
    if (auto asset = engine::Resources::LoadText("seven_day"))
        table.text = *asset;
    Fill("Shade", card.transform(), engine::kUiFill, kShade);
    engine::Image& box =
        Rounded("C", card.transform(), At(kCentre, {0, 60}, {960, 1180}), kCard, 2);
    Transform& t = box.transform();
    Caption("Title", t, At(kTop, {0, -100}, {860, 110}), Text("DAILY_REWARD"), 76, kGold, true);
    // The seventh day's wide plate; white once the repeating reward is on.
    Rounded("button", t, At(kTop, {0, -790}, {880, 220}), {0.55f, 0.58f, 0.72f, 1}, 1.5f)
        .raycastTarget = false;
    GameObject& strip = Panel("Days", t, engine::kUiFill);
    for (int day = 1; day <= 6; ++day) {
        // Days 1 to 6 fill two rows of three. Day 5 gives col 1 and row 1, so its cell is centred
        // at x 0, y -540 and ends at -650, above the seventh day's plate, which starts at -680.
        const int col = (day - 1) % 3, row = (day - 1) / 3;
        DayCell(strip.transform(), day,
                {-290.0f + 290.0f * float(col), -300.0f - 240.0f * float(row)}, {260, 220});
    }
    // Shares its centre with the 880 by 220 plate, which shows as a border 10 wide around it.
    DayCell(strip.transform(), 7, {0, -790}, {860, 200});
    engine::Button& close =
        MakeButton("7dayClose", t, At(kBottom, {0, 120}, {520, 150}), kGreen, "OK", 66);
    engine::Ref<GameObject> shown(&card);
    close.onClick.AddListener([shown] { meta::SetShown(shown, false); });
    card.AddComponent<meta::M_7dayShowCheck>();
    // The card is shown at the first menu of a day whose bonus is still due.
    card.SetActive(!game::mc::go2Next && meta::M_7dayShowCheck::IsDue());
}

// The second box comes first because the menu row needs its top-up panel. Moving clickProtection
// before the settings box or after the hell box would change which boxes it covers.
void BuildMenus(Transform& canvas, meta::UI& ui) {
    meta::TiliAddChild& topUp = BuildSecondBox(canvas, ui);
    BuildMenuRow(ui, topUp);
    BuildSettingsBox(canvas, ui);
    // Under the hell-stage box, over everything else: taps go nowhere while it shows.
    engine::Image& blocker = Fill("clickProtection", canvas, engine::kUiFill, {0, 0, 0, 0});
    ui.clickProtection = &blocker.gameObject();
    blocker.gameObject().SetActive(false);
    BuildHellBox(canvas, ui);
    BuildAdBox(canvas, ui);
    // The timer sits on the canvas, not on the menu panel, so hiding the menu does not switch it
    // off. Its texts are copied from ui, so both fields have to be set before this point.
    auto& timer = canvas.gameObject().AddComponent<meta::TiliUpdate>();
    timer.timeText = ui.spiritRemainTime;
    timer.countText = ui.spiritCount;
}

}  // namespace scene
