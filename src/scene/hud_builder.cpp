/*
 * Builds the canvas with the menu, the in-game HUD, the fail and finish screens and the pop-ups,
 * and stores pointers to their widgets in `meta::UI` and `game::mc`, which fill them in later.
 * BuildHud is the entry: it makes the canvas and the `meta::UI` component first, because the other
 * builders write into that component, and returns the main buttons and the swipe hint in a Hud.
 * Creation order matters throughout, since a later sibling is drawn over an earlier one. Panels
 * that should not show at the start are switched off once their parts are in place.
 */
#include "scene/hud_builder.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/base.h"
#include "game/finish_tally.h"
#include "game/new_add_nan_gua_reward.h"
#include "game/pic_move_by_cruve.h"
#include "game/right_left_beginer_done.h"
#include "meta/play_button_wait.h"
#include "scene/menu_builder.h"
#include "scene/menu_style.h"
#include "scene/meta_builder.h"
#include "scene/shown_with.h"
#include "scene/skin_portraits.h"
#include "scene/ui_kit.h"
#include "scene/wallet_builder.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ui_kit;

using menu_style::Text;

// Positions and sizes below are in units of this reference screen; the canvas scaler converts them
// to the real one.
constexpr Vector2 kReference{1080, 1920};
constexpr Color kShade{0.05f, 0.06f, 0.12f, 0.72f};
constexpr Color kCard{0.12f, 0.14f, 0.26f, 0.96f};
constexpr Color kOrange{0.98f, 0.52f, 0.18f, 1};
constexpr Color kGreen{0.25f, 0.78f, 0.45f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.55f, 1};
constexpr Color kGold{1.0f, 0.83f, 0.25f, 1};
constexpr Color kInk{0.2f, 0.16f, 0.38f, 1};  // dark text over the pale background
// Mid-bright, so that both the white numbers of challenge levels and the black ones of
// the others stand out 4.5:1.
constexpr Color kBadgeFrom{0.8f, 0.3f, 0.0f, 1};
constexpr Color kBadgeTo{0.1f, 0.53f, 0.28f, 1};
// Anchors as fractions of the parent, y counted upwards. An offset runs from the anchor to the
// widget's centre, so under kTop a y of -325 with a height of 60 covers 295 to 355 units below the
// top edge.
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
// The HUD keeps to the top 360 units, above the highest bounce at every screen shape.
constexpr float kBarY = -100;

void BuildMenu(Transform& canvas, meta::UI& ui, Hud& hud) {
    GameObject& menu = Panel("mainScence", canvas, engine::kUiFill);
    // Both names point at the same panel, so switching one off switches off the other.
    ui.mainScence = &menu;
    ui.MM = &menu;
    // A pale plate keeps the title readable over any pole colour.
    Rounded("TitlePlate", menu.transform(), At(kTop, {0, -420}, {960, 330}), {1, 1, 1, 0.6f}, 2)
        .raycastTarget = false;
    Label("Title", menu.transform(), At(kTop, {0, -350}, {1000, 200}), "SPINDROP", 150, kInk, true);
    // The store, not the statics: the profile loads only when the objects wake.
    const int level = game::Base::SavedLevel();
    // Saved levels count from 0 and are shown from 1: a stored 4 reads as 5.
    Label("MenuLevel", menu.transform(), At(kTop, {0, -500}, {900, 100}),
          Text("LEVEL") + " " + std::to_string(level + 1), 72, kInk);
    // The two counters hang from the top corners, not from the centre, so they keep their margin
    // at any width: a centre 170 in, less half of 280, leaves 30 units to the edge.
    engine::Image& energy =
        Rounded("Energy", menu.transform(), At({0, 1}, {170, -90}, {280, 100}), kShade, 2);
    // This tag and the one on the revive counter below are plain strings for lookup, so a change
    // here must be made wherever they are searched for.
    energy.gameObject().SetTag("spriteTargetPos");
    Icon("EnergyIcon", energy.transform(), At({0, 0.5f}, {55, 0}, {70, 70}), "energy", kGold);
    ui.spiritCount = &Label("spiritCount", energy.transform(), At({0.5f, 0.5f}, {25, 0}, {160, 90}),
                            "0", 56, {1, 1, 1, 1}, true);
    // On a dark plate, as the counts above it: it reads over any sky.
    Rounded("RemainPlate", menu.transform(), At({0, 1}, {170, -180}, {220, 64}), kShade, 2)
        .raycastTarget = false;
    ui.spiritRemainTime = &Label("spiritRemainTime", menu.transform(),
                                 At({0, 1}, {170, -180}, {220, 64}), "", 44, {1, 1, 1, 1}, true);
    engine::Image& revives =
        Rounded("Revives", menu.transform(), At({1, 1}, {-170, -90}, {280, 100}), kShade, 2);
    revives.gameObject().SetTag("reveiveTargetPos");
    Icon("ReviveIcon", revives.transform(), At({0, 0.5f}, {55, 0}, {70, 70}), "token", kGreen);
    ui.ReviveCount = &Label("ReviveCount", revives.transform(),
                            At({0.5f, 0.5f}, {25, 0}, {160, 90}), "0", 56, {1, 1, 1, 1}, true);
    // Under the counters' row and clear of its "+" buttons, above the title.
    BuildWallet("Wallet", menu.transform(), At(kTop, {0, -215}, {440, 84}), ui);
    hud.play = &MakeButton("PlayBTN", menu.transform(), At(kBottom, {0, 262}, {760, 190}), kOrange,
                           Text("TAP_TO_PLAY"), 78);
    auto& wait = hud.play->gameObject().AddComponent<meta::PlayButtonWait>();
    wait.button = hud.play;
    // Takes the button's first child as its label, so this depends on MakeButton creating the text
    // before any other child.
    wait.label = hud.play->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
}

// A round badge that widens into a pill as its level number grows, never wrapping it.
engine::Text& LevelBadge(const std::string& name, const std::string& labelName, Transform& parent,
                         float x, Color color) {
    // The width is worked out from the inside: the label's fitter takes the text's preferred
    // width, the layout group adds 34 units on both sides, and the fitter on the back takes the
    // sum. Text 42 wide gives 42 + 34 + 34 = 110, equal to the height and so a circle; longer
    // numbers stretch only the width.
    engine::Image& back =
        Rounded(name + "Back", parent, At(kTop, {x, kBarY}, {110, 110}), color, 1.5f);
    back.raycastTarget = false;
    auto& row = back.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    row.padding = {34, 34, 0, 0};
    back.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    engine::Text& label = Label(labelName, back.transform(), At(kTop, {0, 0}, {42, 110}), "1", 54,
                                {1, 1, 1, 1}, true);
    // Without overflow a long number could wrap inside the label's current width before the fitter
    // has widened it.
    label.horizontalOverflow = engine::WrapMode::Overflow;
    label.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    return label;
}

// The badges are centred 370 units to either side and start 110 wide, so their inner edges lie at
// 315, just inside the 640-wide track's end at 320. They are created after the bar and so cover
// its ends.
void BuildProgress(GameObject& info, game::mc& ball) {
    Transform& t = info.transform();
    Rounded("BarBack", t, At(kTop, {0, kBarY}, {640, 60}), {1, 1, 1, 0.35f}, 1.5f).raycastTarget =
        false;
    engine::Image& bar = Fill("Progress", t, At(kTop, {0, kBarY}, {620, 44}), {1, 1, 1, 1});
    // The filled type draws only the `fillAmount` share of the image, so progress is shown by
    // setting a number from 0 to 1, with no resizing.
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    ball.progression = &bar;
    ball.levelFrom = &LevelBadge("From", "levelFrom", t, -370, kBadgeFrom);
    ball.levelTo = &LevelBadge("To", "levelTo", t, 370, kBadgeTo);
    ball.scoreText =
        &Label("scoreText", t, At(kTop, {0, -225}, {800, 130}), "0", 120, {1, 1, 1, 1}, true);
    ShrinkToFit(*ball.scoreText, 102);  // ten digits still read at full height
    // The best score sits in a panel of its own so that it can be hidden without touching the
    // running score. Its lower edge, 355 units down, just keeps within the HUD's 360.
    GameObject& best = Panel("bestUI", t, At(kTop, {0, -325}, {600, 60}));
    ball.bestUI = &best;
    ball.bestText = &Label("bestText", best.transform(), engine::kUiFill, "", 44, kInk, true);
}

// The card's rows, top down, each tall enough for its text at full size; the two-line
// "new record" keeps clear of the revive offer's hint below it.
void BuildFailScreen(GameObject& game, game::mc& ball, Hud& hud) {
    // The rows are packed edge to edge: the title ends 140 below the card's top, where the score
    // label begins, and that ends at 200, where the score begins. Making one row taller means
    // moving those below it.
    GameObject& menu = Panel("restartMenu", game.transform(), engine::kUiFill);
    Fill("Shade", menu.transform(), engine::kUiFill, kShade);
    constexpr float kBoxY = 90, kBoxHeight = 960;
    engine::Image& box =
        Rounded("Box", menu.transform(), At(kCentre, {0, kBoxY}, {860, kBoxHeight}), kCard, 2);
    Transform& t = box.transform();
    constexpr Color kPale{0.75f, 0.8f, 0.95f, 1};
    ShrinkToFitBox(Label("Title", t, At(kTop, {0, -85}, {800, 110}), Text("GAME_OVER"), 84,
                         {1, 0.45f, 0.45f, 1}, true),
                   72);
    ShrinkToFitBox(Label("ScoreLabel", t, At(kTop, {0, -170}, {800, 60}), Text("SCORE"), 46, kPale),
                   42);
    ball.nowScore =
        &Label("nowScore", t, At(kTop, {0, -255}, {800, 110}), "0", 92, {1, 1, 1, 1}, true);
    ShrinkToFitBox(*ball.nowScore, 80);
    ShrinkToFitBox(
        Label("BestLabel", t, At(kTop, {0, -340}, {800, 60}), Text("BEST_SCORE"), 46, kPale), 42);
    ball.bestScore = &Label("bestScore", t, At(kTop, {0, -405}, {800, 70}), "0", 58, kGold, true);
    ShrinkToFitBox(*ball.bestScore, 50);
    ball.newRecord = &Label("newRecord", t, At(kTop, {0, -510}, {800, 120}), "", 46, kGold, true);
    ShrinkToFitBox(*ball.newRecord, 42);
    // The lower part of the card is kept for the revive offer.
    Panel("reviveRoom", t, At(kBottom, {0, 165}, {820, 300}));
    // Just under the card, whatever the screen's height.
    hud.restart = &MakeButton("restartBTN", menu.transform(),
                              At(kCentre, {0, kBoxY - kBoxHeight / 2 - 115}, {640, 170}), kOrange,
                              Text("RESTART"), 72);
    ball.restartMenu = &menu;
    ball.restartBTN = &hud.restart->gameObject();
    // Switched off only after the parts are built and stored; the controller's pointers reach them
    // while the screen is hidden.
    menu.SetActive(false);
}

// The level's score gain and its coins, counted up on the finish screen's row beside the
// stamina it gives.
void BuildFinishTally(Transform& box, game::mc& ball, GameObject& screen) {
    // The tally sits on the ball's object and only refers to the screen, so switching the screen
    // off does not switch the tally off with it.
    auto& tally = ball.gameObject().AddComponent<game::FinishTally>();
    tally.screen = &screen;
    tally.scoreGain =
        &Label("finishScoreGain", box, At(kTop, {-250, -390}, {300, 110}), "+0", 72, kGold, true);
    Icon("finishCoin", box, At(kTop, {-30, -390}, {90, 90}), "coin", kGold);
    tally.coinGain = &Label("finishCoinGain", box, At(kTop, {90, -390}, {140, 110}), "+0", 64,
                            {1, 1, 1, 1}, true);
    ShrinkToFit(*tally.scoreGain, 62);
    ShrinkToFit(*tally.coinGain, 56);
}

void BuildFinishScreen(GameObject& game, game::mc& ball, Hud& hud) {
    GameObject& menu = Panel("finishMenu", game.transform(), engine::kUiFill);
    Fill("Shade", menu.transform(), engine::kUiFill, kShade);
    engine::Image& box =
        Rounded("Box", menu.transform(), At(kCentre, {0, 80}, {860, 900}), kCard, 2);
    Transform& t = box.transform();
    ball.finishLevelText =
        &Label("finishLevelText", t, At(kTop, {0, -120}, {820, 130}), "", 76, kGold, true);
    ball.finishTimeText =
        &Label("finishTimeText", t, At(kTop, {0, -250}, {800, 80}), "", 52, {1, 1, 1, 1});
    BuildFinishTally(t, ball, menu);
    // Completes the row begun by the tally, which shares the y of -390. From left to right the
    // five parts span -400 to -100, -75 to 15, 20 to 160, 165 to 255 and 260 to 400, so there are
    // only 5 units between neighbours from the coin onwards, and 30 to the card's sides.
    GameObject& spirit =
        Icon("finishSpirit", t, At(kTop, {210, -390}, {90, 90}), "energy", kGold).gameObject();
    ball.finishSpirit = &spirit;
    ball.finishSpiritText = &Label("finishSpiritText", t, At(kTop, {330, -390}, {140, 110}), "", 64,
                                   {1, 1, 1, 1}, true);
    GameObject& icon =
        Fill("finishSkinIcon", t, At(kTop, {0, -560}, {130, 130}), {1, 1, 1, 1}).gameObject();
    ball.finishSkinIcon = &icon;
    ball.finishSkinText =
        &Label("finishSkinText", t, At(kTop, {0, -680}, {820, 112}), "", 44, {0.85f, 0.9f, 1, 1});
    GameObject& bar =
        Fill("finishSkinBar", t, At(kTop, {0, -760}, {560, 36}), {1, 1, 1, 0.25f}).gameObject();
    // The fill is a child of the bar, so hiding `finishSkinBar` hides both, while the progress is
    // set on the child alone.
    engine::Image& fill = Fill("Process", bar.transform(), engine::kUiFill, kGreen);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    ball.finishSkinBarProcess = &fill;
    ball.finishSkinBar = &bar;
    // Anchored to the screen's bottom, unlike the card, which is centred. On a 1920-high canvas
    // the card ends 590 up and the button's top is at 390; the gap changes with the height.
    hud.next = &MakeButton("NextBTN", menu.transform(), At(kBottom, {0, 300}, {640, 180}), kGreen,
                           Text("CONTINUE"), 72);
    ball.finishMenu = &menu;
    menu.SetActive(false);
}

void BuildGame(Transform& canvas, meta::UI& ui, game::mc& ball, Hud& hud) {
    GameObject& game = Panel("gameScence", canvas, engine::kUiFill);
    ui.gameScence = &game;
    GameObject& info = Panel("InfoBox", game.transform(), engine::kUiFill);
    ui.InfoBox = &info;
    BuildProgress(info, ball);
    // Uses the same strip of screen as InfoBox: its large number covers 90 to 210 below the top
    // and the progress bar 70 to 130. It starts switched off so that the two do not overlap.
    GameObject& hell = Panel("HelInfoBox", game.transform(), engine::kUiFill);
    ui.HELLCURRENTTEXT = &Label("HELLCURRENTTEXT", hell.transform(),
                                At(kTop, {0, -150}, {800, 120}), "0", 100, {1, 1, 1, 1}, true);
    ui.HELLREMAINTEXT = &Label("HELLREMAINTEXT", hell.transform(), At(kTop, {0, -260}, {800, 70}),
                               "", 48, {1, 0.6f, 0.5f, 1});
    ui.HelInfoBox = &hell;
    hell.SetActive(false);

    GameObject& strip =
        Panel("PumpkinStrip", game.transform(), At({1, 1}, {-200, -520}, {300, 90}));
    auto& rewards = strip.AddComponent<game::NewAddNanGuaReward>();
    engine::Image& icon =
        Fill("StripIcon", strip.transform(), At(kCentre, {0, 0}, {80, 80}), {1, 1, 1, 1});
    // Kept inactive because it serves as a pattern for the strip's icons and is not itself one of
    // them.
    icon.gameObject().SetActive(false);
    rewards.iconTemplate = &icon;
    // By the strip's sprite index: boost, flash, stamina, revive token, skin material,
    // fireworks, the other skin's material.
    const std::pair<const char*, Color> stripIcons[] = {{"boost", {0.35f, 1, 0.6f, 1}},
                                                        {"energy", {0.35f, 0.75f, 1, 1}},
                                                        {"energy", kGold},
                                                        {"token", kGreen},
                                                        {"skin", {0.5f, 0.8f, 0.4f, 1}},
                                                        {"star", {1, 0.5f, 0.3f, 1}},
                                                        {"skin", {0.6f, 0.3f, 0.7f, 1}}};
    // The table's order is the sprite index, so new entries belong at the end. Two pictures occur
    // twice in different tints, which is why the sprites are named by number, StripSprite0 to
    // StripSprite6, and not by picture.
    int k = 0;
    for (const auto& [picture, colour] : stripIcons)
        rewards.m_SpriteList.emplace_back(
            TintedIcon("StripSprite" + std::to_string(k++), picture, colour));
    ball.m_newAddNanGuaReward = &rewards;

    // Built after the info boxes and the strip, so that both end screens are drawn over them.
    BuildFailScreen(game, ball, hud);
    BuildFinishScreen(game, ball, hud);
    game.SetActive(false);
}

// The icon and the text are children of the tip's plate, so switching `skinTip` on or off is
// enough to show or hide the whole.
void BuildSkinTip(Transform& canvas, meta::UI& ui) {
    engine::Image& tip = Rounded("skinTip", canvas, At(kTop, {0, -620}, {760, 120}), kShade, 2);
    ui.skinIcon = &Fill("skinIcon", tip.transform(), At({0, 0.5f}, {70, 0}, {90, 90}), kGrey);
    ui.skinText = &Label("skinText", tip.transform(), At(kCentre, {50, 0}, {600, 100}), "", 44);
    ui.skinTip = &tip.gameObject();
    tip.gameObject().SetActive(false);
}

void BuildMessageBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("messagebox", canvas, engine::kUiFill);
    engine::Image& shade = Fill("messageBG", box.transform(), engine::kUiFill, kShade);
    auto& shadeButton = shade.gameObject().AddComponent<engine::Button>();
    // The click handlers keep this reference and test it before use, so a click that arrives once
    // the UI object is gone does nothing. A plain captured pointer would dangle.
    engine::Ref<meta::UI> owner(&ui);
    // A tap on the shade closes the box with 1 and the OK button below closes it with 0, so
    // CloseMessageBox can tell the two apart.
    shadeButton.onClick.AddListener([owner] {
        if (owner)
            owner->CloseMessageBox(1);
    });
    engine::Image& panel =
        Rounded("Panel", box.transform(), At(kCentre, {0, 0}, {880, 720}), kCard, 2);
    Transform& t = panel.transform();
    ui.messageTitle =
        &Label("messageTitle", t, At(kTop, {0, -90}, {820, 100}), "", 64, kGold, true);
    ui.messageText = &Label("messageText", t, At(kCentre, {0, 70}, {780, 300}), "", 52);
    // White: the skin's picture shows in its own colours.
    ui.messageICON = &Fill("messageICON", t, At(kCentre, {0, 250}, {120, 120}), {1, 1, 1, 1});
    ui.messageYes =
        &MakeButton("messageYes", t, At(kBottom, {-200, 120}, {340, 150}), kGreen, Text("Yes"), 60);
    ui.messageNo =
        &MakeButton("messageNo", t, At(kBottom, {200, 120}, {340, 150}), kGrey, Text("No"), 60);
    // Shares its row with Yes and No: they cover -370 to -30 and 30 to 370, and this one -200 to
    // 200. It overlaps both, so the box has room for either the pair or the single button. Created
    // last, it would be drawn over the pair.
    engine::Button& close =
        MakeButton("messageClose", t, At(kBottom, {0, 120}, {400, 150}), kOrange, "OK", 60);
    close.onClick.AddListener([owner] {
        if (owner)
            owner->CloseMessageBox(0);
    });
    ui.messageClose = &close.gameObject();
    ui.messageBG = &shade.gameObject();
    ui.messagebox = &box;
    box.SetActive(false);
}

void BuildFlyingIcon(Transform& canvas, game::mc& ball) {
    engine::Image& icon = Fill("FlyingIcon", canvas, At(kCentre, {0, 0}, {90, 90}), kGold);
    // The icon passes over other widgets, so it must not catch the taps meant for them.
    icon.raycastTarget = false;
    auto& flight = icon.gameObject().AddComponent<game::PicMoveByCruve>();
    flight.sprite = &PlainSprite("FlyEnergy", kGold);
    flight.revive = &PlainSprite("FlyRevive", kGreen);
    flight.ticket = &PlainSprite("FlyTicket", kOrange);
    // Stays inactive as the template that `picMoveTemplate` points to; the three sprites are set
    // here so that copies can start with them.
    icon.gameObject().SetActive(false);
    ball.picMoveTemplate = &icon.gameObject();
}

}  // namespace

// Expects a ball that is already built: its skins supply the portraits, and its widget pointers
// are filled in here.
Hud BuildHud(game::mc& ball) {
    GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReference;
    Transform& canvas = root.transform();
    Hud hud;
    // Added before any panel, because the builders below store their widgets in it.
    auto& ui = root.AddComponent<meta::UI>();
    hud.ui = &ui;
    // The buttons' click: the stock blip, higher and softer than the ball's pass.
    auto& click = root.AddComponent<engine::AudioSource>();
    click.clip = engine::AudioClip::Find("blip");
    click.pitch = 1.6f;
    click.volume = 0.4f;
    ui.click = &click;
    // Entry 0 the default picture, entry k + 1 skin k's portrait.
    engine::Sprite* disc = engine::Sprite::Load("ui_disc");
    // Falls back to a plain grey sprite if the disc cannot be loaded, so entry 0 exists in either
    // case and the portraits keep their k + 1 places. The list must be complete before a gift page
    // is built, since its cell copies the icons from entry 2 on.
    ui.icons.emplace_back(disc ? disc : &PlainSprite("SkinIcon", kGrey));
    for (const auto& portrait : BuildSkinPortraits(ball))
        ui.icons.emplace_back(portrait->sprite());
    // Under the game panel, so the fail and finish screens cover it.
    GameObject& hint = Panel("RightLeftHint", canvas, At(kBottom, {0, 560}, {900, 120}));
    Rounded("Plate", hint.transform(), At(kCentre, {0, 0}, {600, 100}), {1, 1, 1, 0.6f}, 2)
        .raycastTarget = false;
    Label("Text", hint.transform(), engine::kUiFill, "<<  SWIPE  >>", 64, kInk, true);
    hint.AddComponent<game::RightLeftBeginerDone>();
    hint.SetActive(false);
    hud.hint = &hint;
    // The game panel comes before the menu, so the menu lies above it in the drawing order.
    BuildGame(canvas, ui, ball, hud);
    BuildMenu(canvas, ui, hud);
    // Under the menus' boxes, which may open while it shows; low on the screen, clear of
    // the start's bounce, on a plate of its own whatever is behind.
    const Place stage = At(kBottom, {0, 208}, {900, 96});
    // The plate and the text share one placement but are siblings, so the plate has to be created
    // first to lie behind the text.
    engine::Image& plate = Rounded("stagePlate", canvas, stage, kShade, 2);
    plate.raycastTarget = false;
    ui.stageText = &Label("stageText", canvas, stage, "", 64, kGold, true);
    ShrinkToFit(*ui.stageText, 54);
    ui.stageText->gameObject().SetActive(false);
    auto& shownWith = plate.gameObject().AddComponent<ShownWith>();
    shownWith.target = &ui.stageText->gameObject();
    shownWith.picture = &plate;
    // Only the image is disabled. The object stays active, so the ShownWith component on it can
    // still run and follow the text, which a deactivated object would prevent.
    plate.SetEnabled(false);
    BuildMenus(canvas, ui);
    // This call and the next receive no canvas, only `ui` and `ball`, so they come after the steps
    // that fill those two in.
    BuildDailyCard(ui);
    BuildOffers(ui, ball);
    BuildSkinTip(canvas, ui);
    BuildFlyingIcon(canvas, ball);
    // Built last so that the message box covers whatever else is on the canvas when it opens.
    BuildMessageBox(canvas, ui);
    return hud;
}

}  // namespace scene
