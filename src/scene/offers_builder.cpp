// The hell box, the advertisement box's close control, the fail screen's revive offer and
// the daily chance-to-get-revive offer.
#include "engine/core/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "meta/hell_stage.h"
#include "meta/m_chance_to_get_revive_show_check.h"
#include "meta/revive_offers.h"
#include "scene/aspect_places.h"
#include "scene/menu_style.h"
#include "scene/meta_builder.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Transform;
using namespace ui_kit;
using namespace menu_style;

// Row height and spacing in canvas units. As long as the column keeps a cell's own height, a new
// stage begins 190 + 16 = 206 units below the one before it.
constexpr float kStageHeight = 190, kStageGap = 16;

// Builds the single hidden cell that StageList hands to HellStage as its itemCell. The texts are
// left empty here; StageCell gets pointers to them, so whoever fills a cell goes through name,
// desc and rate.
GameObject& StageCellTemplate(Transform& list) {
    engine::Image& back =
        Rounded("StageCell", list, At(kTop, {0, 0}, {760, kStageHeight}), kCardLight, 2);
    Transform& t = back.transform();
    back.gameObject().AddComponent<engine::Button>();
    auto& cell = back.gameObject().AddComponent<meta::StageCell>();
    back.gameObject().AddComponent<meta::SkinStageCheck>();
    cell.name = &Label("name", t, At({0, 1}, {300, -46}, {560, 64}), "", 44, kGold, true);
    cell.name->alignment = engine::TextAnchor::MiddleLeft;
    ShrinkToFit(*cell.name, 38);
    // Two lines in every language, never under 14 dp.
    cell.desc = &Label("desc", t, At({0, 0}, {300, 62}, {560, 112}), "", 46, kPale);
    cell.desc->alignment = engine::TextAnchor::MiddleLeft;
    // Sizes are in canvas units, three to the dp, so the floor of 42 is exactly the 14 dp named
    // above. A lower floor would break that rule.
    ShrinkToFit(*cell.desc, 42);
    cell.rate = &Label("rate", t, At({1, 0.5f}, {-100, 0}, {170, 80}), "", 50, kWhite, true);
    back.gameObject().SetActive(false);
    return back.gameObject();
}

// Joins four parts: the view clips and takes drags, "layout" inside it holds the rows and moves,
// the ScrollRect drives "layout", and HellStage gets both the container and the cell template.
void StageList(Transform& card) {
    // The rectangle stretches with the card, so the last pair is an inset, not a size. In the 900
    // by 1560 card the view becomes 840 by 1060, and the shift of -90 leaves more room above it,
    // for the title and ticket rows, than below.
    GameObject& view = Panel("HellStage", card, {{0, 0}, {1, 1}, {0, -90}, {-60, -500}});
    // Almost invisible on purpose: it gives the whole view a graphic, so a drag that begins in a
    // gap between cells still has something to hit.
    view.AddComponent<engine::Image>().color = {1, 1, 1, 0.01f};
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& stages = view.AddComponent<meta::HellStage>();
    // Anchored along the view's top edge with its pivot at its own top, so the list grows downward
    // as rows are added and the first row stays in place. The height starts at 0 and is set by the
    // fitter below.
    auto& content = engine::CreateUiRect("layout", view.transform(),
                                         {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = kStageGap;
    column.childForceExpandHeight = false;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.horizontal = false;
    stages.itemList = &content.gameObject();
    // The template hangs under the view and not under "layout"; as a child of the column it would
    // sit among the real rows.
    stages.itemCell = &StageCellTemplate(view.transform());
}

}  // namespace

// Builds the box complete but hidden, and leaves ui.hellModeBox and ui.hellTickets as the handles
// for showing it and writing the ticket count. Both are valid only after this call.
void BuildHellBox(Transform& canvas, meta::UI& ui) {
    GameObject& box = Panel("hellModeBox", canvas, engine::kUiFill);
    Transform& card = Card(box, {900, 1560}, {0, 40}).transform();
    Icon("Icon", card, At(kTop, {-300, -110}, {120, 120}), "hell", kRed);
    // Two lines' room: the longer names wrap rather than shrink.
    ShrinkToFitBox(Label("Title", card, At(kTop, {40, -115}, {560, 140}), Text("HELL_STAGES"), 60,
                         kGold, true),
                   50);
    // The tag marks this icon for lookup, so code that searches for it has to use exactly this
    // spelling.
    Icon("Ticket", card, At(kTop, {-200, -250}, {110, 110}), "ticket", kGold)
        .gameObject()
        .SetTag("ticketTargerpos");
    ui.hellTickets =
        &Label("hellTickets", card, At(kTop, {-60, -250}, {160, 90}), "", 60, kWhite, true);
    engine::Button& video = MakeButton("TicketVideoBTN", card,
                                       At(kTop, {190, -255}, {300, kTapSize}), kBlue, "   +1", 52);
    Icon("Video", video.transform(), At({0, 0.5f}, {70, 0}, {70, 70}), "video", kWhite);
    // OnTap passes the live UI in as `u`, so the lambda needs no capture of `ui` and holds no
    // reference that could dangle.
    OnTap(video, ui, [](meta::UI& u) { u.seeADGetTickets(); });
    StageList(card);
    engine::Button& close =
        IconButton("HellClose", card, {1, 1}, {-20, -20}, kTapSize, kRed, "close");
    OnTap(close, ui, [](meta::UI& u) { u.closeHellModeBox(); });
    ui.hellModeBox = &box;
    box.SetActive(false);
}

namespace {

// Adds the control only if ADBox exists and has a direct child "revive2". Otherwise it returns
// early and ui.ADBoxCloseBTN keeps whatever it held.
void AdBoxClose(meta::UI& ui) {
    Transform* card = ui.ADBox ? ui.ADBox->transform().Find("revive2") : nullptr;
    if (!card)
        return;
    engine::Button& close =
        IconButton("ADBoxClose", *card, {1, 1}, {-10, -10}, kTapSize, kRed, "close");
    OnTap(close, ui, [](meta::UI& u) { u.ADBoxClose(); });
    ui.ADBoxCloseBTN = &close.gameObject();
    // Starts hidden even when the box is shown; ui.ADBoxCloseBTN is the handle for revealing it.
    close.gameObject().SetActive(false);
}

// The pair of revive buttons is centred in its room: the token button sits at -(400 + 20) / 2 =
// -210 and the video button 420 to its right, at +210. Together they take 820 units.
constexpr float kReviveWidth = 400, kReviveGap = 20;

// An offer's caption along the bottom of its button, under its icon row.
void ReviveCaption(Transform& button) {
    ShrinkToFitBox(Label("Caption", button, At(kBottom, {0, 50}, {kReviveWidth - 30, 80}),
                         Text("REVIVE"), 48, kWhite, true),
                   42);
}

// The video revive and its availability mark, beside the token revive.
void VideoRevive(Transform& revive) {
    // The video button is a child of the token button, so its position is relative to that one,
    // and hiding the token button hides this one too.
    engine::Button& video =
        MakeButton("videoReviveBTN", revive,
                   At(kCentre, {kReviveWidth + kReviveGap, 0}, {kReviveWidth, 190}), kBlue, "", 50);
    ReviveCaption(video.transform());
    engine::Image& mark =
        Icon("ADMark", video.transform(), At(kTop, {0, -50}, {76, 76}), "video", kWhite);
    // No tap listener is added here; the component receives the button through btn. The next line
    // likewise gives checkSeeAdShow the mark alone, not the button, as the object it handles.
    video.gameObject().AddComponent<meta::ReviveByRewardedVideo>().btn = &video;
    video.gameObject().AddComponent<meta::checkSeeAdShow>()._obj = &mark.gameObject();
}

// Over the token revive until it was used once.
void ReviveGuide(Transform& revive) {
    GameObject& guide = Panel("reviveGuide", revive, engine::kUiFill);
    // Centred over both revive buttons, with room for two lines.
    ShrinkToFitBox(Label("Hint", guide.transform(),
                         At(kTop, {(kReviveWidth + kReviveGap) / 2, 62}, {800, 120}),
                         Text("REVIVE_OFFER"), 44, kGold, true),
                   42);
    // The ring fills the token button and has a Button of its own. It is built after the token
    // button's other children, so while the guide shows, a tap there goes to guidRevive and not to
    // Revive(false).
    engine::Image& ring =
        Rounded("guidRevive", guide.transform(), engine::kUiFill, {1, 0.83f, 0.25f, 0.25f}, 2);
    auto& guideButton = ring.gameObject().AddComponent<meta::guidRevive>();
    engine::Ref<meta::guidRevive> handler(&guideButton);
    ring.gameObject().AddComponent<engine::Button>().onClick.AddListener([handler] {
        if (handler)
            handler->OnClick();
    });
    // A key that was never saved reads as 0, so a new player sees the guide. The value is read
    // once, while building; a later change to it does not hide the guide by itself.
    guide.SetActive(engine::PlayerPrefs::GetInt("PlayerFirst80PerDie", 0) == 0);
}

// Needs the fail screen to be built already, with "Box/reviveRoom" inside it. Without either,
// nothing is made and ui.reviveCountText and ball.reviveBTN stay as they were.
void ReviveOffer(meta::UI& ui, game::mc& ball) {
    if (!ball.restartMenu)
        return;
    Transform* room = ball.restartMenu->transform().Find("Box/reviveRoom");
    if (!room)
        return;
    engine::Button& revive = MakeButton(
        "reviveBTN", *room, At(kCentre, {-(kReviveWidth + kReviveGap) / 2, 0}, {kReviveWidth, 190}),
        kGreen, "", 50);
    // The token and the count side by side, the count with room for three digits.
    Icon("Token", revive.transform(), At(kTop, {-50, -50}, {76, 76}), "token", kWhite);
    ui.reviveCountText = &Label("reviveCountText", revive.transform(),
                                At(kTop, {50, -50}, {110, 70}), "x1", 44, kWhite, true);
    ShrinkToFitBox(*ui.reviveCountText, 42);
    ui.reviveCountText->alignment = engine::TextAnchor::MiddleLeft;
    ReviveCaption(revive.transform());
    OnTap(revive, ui, [](meta::UI& u) { u.Revive(false); });
    VideoRevive(revive.transform());
    // Keep the guide last: it has to lie over the icons and caption added before it.
    ReviveGuide(revive.transform());
    // The ball gets the token button only, which also carries the video button and the guide as
    // children, so switching this one object switches the whole offer.
    ball.reviveBTN = &revive.gameObject();
}

void DailyOffer(meta::UI& ui) {
    if (!ui.mainScence)
        return;
    Transform& menu = ui.mainScence->transform();
    // Beside the tower; on wide screens higher, over the column of menu tiles.
    const Place narrow = At({1, 0.5f}, {-180, 220}, {300, 200});
    const Place wide = At({1, 0.5f}, {-180, 260}, {300, 200});
    engine::Button& offer = MakeButton("AnChanceToGetRevive", menu, narrow, kBlue, "", 40);
    // AspectPlaces is optional. With it, the button is registered with both placements, 40 units
    // apart in height; without it, the button stays at the narrow one.
    if (auto* places = menu.gameObject().GetComponent<AspectPlaces>())
        places->places.push_back(
            {dynamic_cast<engine::RectTransform*>(&offer.transform()), narrow, wide});
    // What it offers, at a glance: three tokens for a video, free.
    Icon("Video", offer.transform(), At(kTop, {-100, -62}, {64, 64}), "video", kGold);
    Icon("Token", offer.transform(), At(kTop, {-15, -62}, {72, 72}), "token", kWhite);
    Label("Count", offer.transform(), At(kTop, {85, -62}, {100, 70}), "x3", 46, kWhite, true);
    ShrinkToFit(Label("Free", offer.transform(), At(kBottom, {0, 48}, {280, 64}),
                      Text("OFFER_FREE"), 42, kWhite, true),
                42);
    auto& see = offer.gameObject().AddComponent<meta::seeAdGetRevive>();
    engine::Ref<meta::seeAdGetRevive> handler(&see);
    offer.onClick.AddListener([handler] {
        if (handler)
            handler->onClick(true);
    });
    // The offer starts hidden, and the check that follows goes on the menu instead of the button,
    // because a component on an inactive object would get no updates.
    offer.gameObject().SetActive(false);
    menu.gameObject().AddComponent<meta::M_ChanceToGetReviveShowCheck>();
}

}  // namespace

// The screens these controls attach to must exist before this call. Each step looks for its own
// host and skips itself if that is absent, so one missing screen does not stop the other offers.
void BuildOffers(meta::UI& ui, game::mc& ball) {
    AdBoxClose(ui);
    ReviveOffer(ui, ball);
    DailyOffer(ui);
}

}  // namespace scene
