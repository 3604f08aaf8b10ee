#include "scene/hud_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/new_add_nan_gua_reward.h"
#include "game/pic_move_by_cruve.h"
#include "game/right_left_beginer_done.h"
#include "meta/m_7day_show_check.h"
#include "scene/ui_kit.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ui_kit;

constexpr Vector2 kReference{1080, 1920};
constexpr Color kShade{0.05f, 0.06f, 0.12f, 0.72f};
constexpr Color kCard{0.12f, 0.14f, 0.26f, 0.96f};
constexpr Color kOrange{0.98f, 0.52f, 0.18f, 1};
constexpr Color kGreen{0.25f, 0.78f, 0.45f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.55f, 1};
constexpr Color kGold{1.0f, 0.83f, 0.25f, 1};
constexpr Color kInk{0.2f, 0.16f, 0.38f, 1};  // dark text over the pale background
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

std::string Text(const char* key) {
    return game::Localized(key);
}

void BuildMenu(Transform& canvas, meta::UI& ui, Hud& hud) {
    GameObject& menu = Panel("mainScence", canvas, engine::kUiFill);
    ui.mainScence = &menu;
    ui.MM = &menu;
    // A pale plate keeps the title readable over any pole colour.
    Fill("TitlePlate", menu.transform(), At(kTop, {0, -370}, {960, 330}), {1, 1, 1, 0.6f})
        .raycastTarget = false;
    Label("Title", menu.transform(), At(kTop, {0, -300}, {1000, 200}), "SPINDROP", 150, kInk, true);
    // The store, not the statics: the profile loads only when the objects wake.
    const int level = std::max(0, engine::PlayerPrefs::GetInt("currentLevel", 0));
    Label("MenuLevel", menu.transform(), At(kTop, {0, -450}, {900, 100}),
          Text("LEVEL") + " " + std::to_string(level + 1), 72, kInk);
    engine::Image& energy =
        Fill("Energy", menu.transform(), At({0, 1}, {170, -90}, {280, 100}), kShade);
    energy.gameObject().SetTag("spriteTargetPos");
    Label("EnergyIcon", energy.transform(), At({0, 0.5f}, {55, 0}, {70, 80}), "E", 54, kGold, true);
    ui.spiritCount = &Label("spiritCount", energy.transform(), At({0.5f, 0.5f}, {25, 0}, {160, 90}),
                            "0", 56, {1, 1, 1, 1}, true);
    ui.spiritRemainTime = &Label("spiritRemainTime", menu.transform(),
                                 At({0, 1}, {170, -170}, {280, 60}), "", 36, {0.8f, 0.85f, 1, 1});
    engine::Image& revives =
        Fill("Revives", menu.transform(), At({1, 1}, {-170, -90}, {280, 100}), kShade);
    revives.gameObject().SetTag("reveiveTargetPos");
    Label("ReviveIcon", revives.transform(), At({0, 0.5f}, {55, 0}, {70, 80}), "R", 54, kGreen,
          true);
    ui.ReviveCount = &Label("ReviveCount", revives.transform(),
                            At({0.5f, 0.5f}, {25, 0}, {160, 90}), "0", 56, {1, 1, 1, 1}, true);
    hud.play = &MakeButton("PlayBTN", menu.transform(), At(kBottom, {0, 330}, {760, 200}), kOrange,
                           Text("TAP_TO_PLAY"), 78);
}

void BuildDailyCard(meta::UI& ui) {
    GameObject& card = Panel("7day", ui.mainScence->transform(), engine::kUiFill);
    Fill("Shade", card.transform(), engine::kUiFill, kShade);
    engine::Image& box = Fill("C", card.transform(), At(kCentre, {0, 60}, {860, 820}), kCard);
    Label("Title", box.transform(), At(kTop, {0, -110}, {800, 120}), Text("DAILY_REWARD"), 80,
          kGold, true);
    Label("Day", box.transform(), At(kTop, {0, -250}, {800, 90}),
          game::Localized("X_DAY",
                          std::to_string(engine::PlayerPrefs::GetInt("rewardsTimes", 0) + 1)),
          60);
    Label("Gift", box.transform(), At(kCentre, {0, 10}, {800, 160}), "+10  E", 110, {1, 1, 1, 1},
          true);
    engine::Button& close = MakeButton("7dayClose", box.transform(),
                                       At(kBottom, {0, 130}, {520, 160}), kGreen, "OK", 70);
    engine::Ref<GameObject> shown(&card);
    close.onClick.AddListener([shown] {
        if (shown)
            shown->SetActive(false);
    });
    card.AddComponent<meta::M_7dayShowCheck>();
    // The card is shown at the first menu of a day whose bonus is still due.
    card.SetActive(!game::mc::go2Next && meta::M_7dayShowCheck::IsDue());
}

void BuildProgress(GameObject& info, game::mc& ball) {
    Transform& t = info.transform();
    Fill("BarBack", t, At(kTop, {0, -140}, {620, 44}), {1, 1, 1, 0.25f}).raycastTarget = false;
    engine::Image& bar = Fill("Progress", t, At(kTop, {0, -140}, {620, 44}), {1, 1, 1, 1});
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    ball.progression = &bar;
    Fill("FromBack", t, At(kTop, {-370, -140}, {110, 110}), kOrange).raycastTarget = false;
    ball.levelFrom =
        &Label("levelFrom", t, At(kTop, {-370, -140}, {110, 110}), "1", 54, {1, 1, 1, 1}, true);
    Fill("ToBack", t, At(kTop, {370, -140}, {110, 110}), kGreen).raycastTarget = false;
    ball.levelTo =
        &Label("levelTo", t, At(kTop, {370, -140}, {110, 110}), "2", 54, {1, 1, 1, 1}, true);
    ball.scoreText =
        &Label("scoreText", t, At(kTop, {0, -290}, {800, 170}), "0", 140, {1, 1, 1, 1}, true);
    GameObject& best = Panel("bestUI", t, At(kTop, {0, -420}, {600, 80}));
    ball.bestUI = &best;
    ball.bestText = &Label("bestText", best.transform(), engine::kUiFill, "", 48, kInk, true);
}

void BuildFailScreen(GameObject& game, game::mc& ball, Hud& hud) {
    GameObject& menu = Panel("restartMenu", game.transform(), engine::kUiFill);
    Fill("Shade", menu.transform(), engine::kUiFill, kShade);
    engine::Image& box = Fill("Box", menu.transform(), At(kCentre, {0, 80}, {860, 900}), kCard);
    Transform& t = box.transform();
    Label("Title", t, At(kTop, {0, -110}, {800, 120}), "GAME OVER", 90, {1, 0.45f, 0.45f, 1}, true);
    Label("ScoreLabel", t, At(kTop, {0, -240}, {800, 70}), "SCORE", 48, {0.75f, 0.8f, 0.95f, 1});
    ball.nowScore =
        &Label("nowScore", t, At(kTop, {0, -340}, {800, 130}), "0", 120, {1, 1, 1, 1}, true);
    Label("BestLabel", t, At(kTop, {0, -460}, {800, 70}), Text("BEST_SCORE"), 48,
          {0.75f, 0.8f, 0.95f, 1});
    ball.bestScore = &Label("bestScore", t, At(kTop, {0, -540}, {800, 90}), "0", 80, kGold, true);
    ball.newRecord = &Label("newRecord", t, At(kTop, {0, -650}, {800, 120}), "", 56, kGold, true);
    hud.restart = &MakeButton("restartBTN", menu.transform(), At(kBottom, {0, 300}, {640, 180}),
                              kOrange, Text("RESTART"), 72);
    ball.restartMenu = &menu;
    ball.restartBTN = &hud.restart->gameObject();
    menu.SetActive(false);
}

void BuildFinishScreen(GameObject& game, game::mc& ball, Hud& hud) {
    GameObject& menu = Panel("finishMenu", game.transform(), engine::kUiFill);
    Fill("Shade", menu.transform(), engine::kUiFill, kShade);
    engine::Image& box = Fill("Box", menu.transform(), At(kCentre, {0, 80}, {860, 900}), kCard);
    Transform& t = box.transform();
    ball.finishLevelText =
        &Label("finishLevelText", t, At(kTop, {0, -120}, {820, 130}), "", 76, kGold, true);
    ball.finishTimeText =
        &Label("finishTimeText", t, At(kTop, {0, -250}, {800, 80}), "", 52, {1, 1, 1, 1});
    GameObject& spirit =
        Fill("finishSpirit", t, At(kTop, {-90, -390}, {110, 110}), kGold).gameObject();
    Label("Icon", spirit.transform(), engine::kUiFill, "E", 64, {0.2f, 0.15f, 0.1f, 1}, true);
    ball.finishSpirit = &spirit;
    ball.finishSpiritText =
        &Label("finishSpiritText", t, At(kTop, {60, -390}, {200, 110}), "", 72, {1, 1, 1, 1}, true);
    GameObject& icon =
        Fill("finishSkinIcon", t, At(kTop, {0, -560}, {130, 130}), kGrey).gameObject();
    ball.finishSkinIcon = &icon;
    ball.finishSkinText =
        &Label("finishSkinText", t, At(kTop, {0, -680}, {820, 70}), "", 44, {0.85f, 0.9f, 1, 1});
    GameObject& bar =
        Fill("finishSkinBar", t, At(kTop, {0, -760}, {560, 36}), {1, 1, 1, 0.25f}).gameObject();
    engine::Image& fill = Fill("Process", bar.transform(), engine::kUiFill, kGreen);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    ball.finishSkinBarProcess = &fill;
    ball.finishSkinBar = &bar;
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
    icon.gameObject().SetActive(false);
    rewards.iconTemplate = &icon;
    const Color stripColours[] = {
        {0.35f, 1, 0.6f, 1}, {1, 0.85f, 0.2f, 1},  kGold, kGreen, {0.5f, 0.8f, 0.4f, 1},
        {1, 0.5f, 0.3f, 1},  {0.6f, 0.3f, 0.7f, 1}};
    int k = 0;
    for (const Color& c : stripColours)
        rewards.m_SpriteList.emplace_back(&PlainSprite("StripSprite" + std::to_string(k++), c));
    ball.m_newAddNanGuaReward = &rewards;

    BuildFailScreen(game, ball, hud);
    BuildFinishScreen(game, ball, hud);
    game.SetActive(false);
}

void BuildSkinTip(Transform& canvas, meta::UI& ui) {
    engine::Image& tip = Fill("skinTip", canvas, At(kTop, {0, -620}, {760, 120}), kShade);
    ui.skinIcon = &Fill("skinIcon", tip.transform(), At({0, 0.5f}, {70, 0}, {90, 90}), kGrey);
    ui.skinText = &Label("skinText", tip.transform(), At(kCentre, {50, 0}, {600, 100}), "", 44);
    ui.skinTip = &tip.gameObject();
    tip.gameObject().SetActive(false);
}

void BuildMessageBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("messagebox", canvas, engine::kUiFill);
    engine::Image& shade = Fill("messageBG", box.transform(), engine::kUiFill, kShade);
    auto& shadeButton = shade.gameObject().AddComponent<engine::Button>();
    engine::Ref<meta::UI> owner(&ui);
    shadeButton.onClick.AddListener([owner] {
        if (owner)
            owner->CloseMessageBox(1);
    });
    engine::Image& panel = Fill("Panel", box.transform(), At(kCentre, {0, 0}, {880, 720}), kCard);
    Transform& t = panel.transform();
    ui.messageTitle =
        &Label("messageTitle", t, At(kTop, {0, -90}, {820, 100}), "", 64, kGold, true);
    ui.messageText = &Label("messageText", t, At(kCentre, {0, 70}, {780, 300}), "", 52);
    ui.messageICON = &Fill("messageICON", t, At(kCentre, {0, 250}, {120, 120}), kGrey);
    ui.messageYes =
        &MakeButton("messageYes", t, At(kBottom, {-200, 120}, {340, 150}), kGreen, Text("Yes"), 60);
    ui.messageNo =
        &MakeButton("messageNo", t, At(kBottom, {200, 120}, {340, 150}), kGrey, Text("No"), 60);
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
    icon.raycastTarget = false;
    auto& flight = icon.gameObject().AddComponent<game::PicMoveByCruve>();
    flight.sprite = &PlainSprite("FlyEnergy", kGold);
    flight.revive = &PlainSprite("FlyRevive", kGreen);
    flight.ticket = &PlainSprite("FlyTicket", kOrange);
    icon.gameObject().SetActive(false);
    ball.picMoveTemplate = &icon.gameObject();
}

}  // namespace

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
    auto& ui = root.AddComponent<meta::UI>();
    hud.ui = &ui;
    for (int k = 0; k <= 20; ++k) {
        const float h = float(k) / 21.0f;
        ui.icons.emplace_back(&PlainSprite("SkinIcon" + std::to_string(k),
                                           {0.4f + 0.6f * h, 0.9f - 0.5f * h, 0.7f, 1}));
    }
    // Under the game panel, so the fail and finish screens cover it.
    GameObject& hint = Panel("RightLeftHint", canvas, At(kBottom, {0, 560}, {900, 120}));
    Label("Text", hint.transform(), engine::kUiFill, "<<  SWIPE  >>", 64, kInk, true);
    hint.AddComponent<game::RightLeftBeginerDone>();
    hint.SetActive(false);
    hud.hint = &hint;
    BuildGame(canvas, ui, ball, hud);
    BuildMenu(canvas, ui, hud);
    BuildDailyCard(ui);
    ui.stageText =
        &Label("stageText", canvas, At(kTop, {0, -560}, {1000, 110}), "", 72, kGold, true);
    ui.stageText->gameObject().SetActive(false);
    BuildSkinTip(canvas, ui);
    BuildFlyingIcon(canvas, ball);
    BuildMessageBox(canvas, ui);
    return hud;
}

}  // namespace scene
