// The detail view of a locked skin and the skin trial box.
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/now_skin_index.h"
#include "meta/ui.h"

namespace meta {

using game::Base;
using game::mc;
using game::userstat;

namespace {

constexpr int kBatSkin = 7;

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
    for (const auto& entry : list)
        SetShown(entry, shown);
}

}  // namespace

// Opens the detail view and parks the game state in mc::statbak while ADING is set. closeSkinShow
// puts it back, so the two calls belong in pairs; ShowAd saves into the same single slot.
void UI::showSkin(int skinid, int now, int need, const std::string& text) {
    mc::statbak = mc::stat;
    mc::stat = userstat::ADING;
    if (SKINSSHOWTRATEEXT)
        SKINSSHOWTRATEEXT->text = std::to_string(now) + "/" + std::to_string(need);
    if (SKINSSHOWTEXT)
        SKINSSHOWTEXT->text = text;
    // Progress 3 of 10 fills 0.3. A need of 0 gives an empty bar instead of a division by zero.
    if (SKINSSHOWTBARIMG)
        SKINSSHOWTBARIMG->fillAmount = need != 0 ? float(now) / float(need) : 0.0f;
    SetShown(SKINSSHOWTBAR, !(now == 0 && need == 0));
    // The position in SKINSLIST is the skin id; an id outside the list hides every entry.
    for (size_t k = 0; k < SKINSLIST.size(); ++k)
        SetShown(SKINSLIST[k], int(k) == skinid);
    ShowAll(SKINHIDELIST, false);
    ShowAll(SKINSHOWLIST, true);
    // Offered once: showing the trial box records the offer.
    SetShown(skinTryButton,
             skinid == kBatSkin && !Base::hasGotSkin(kBatSkin) && Base::testedSkinStat == 0);
    PlayClick();
}

void UI::closeSkinShow() {
    // Restored first, because the test below reads it: the game scene stays visible for a running
    // or lost level.
    mc::stat = mc::statbak;
    ShowAll(SKINHIDELIST, true);
    ShowAll(SKINSHOWLIST, false);
    if (mc::stat != userstat::PLAYING && mc::stat != userstat::DEAD)
        SetShown(gameScence, false);
    SetShown(mainScence, false);
    PlayClick();
}

// The offer is saved as soon as the box appears, so closing it without accepting uses the offer up
// as well.
void UI::showSkinChance() {
    SetShown(skinTryButton, false);
    Base::testedSkinStat = 1;
    Base::testSkinLevel = Base::currentLevel;
    engine::PlayerPrefs::SetInt("testedSkinStat", 1);
    engine::PlayerPrefs::SetInt("testSkinLevel", Base::testSkinLevel);
    SetShown(skinChanceBox, true);
}

void UI::closeSkinChance() {
    SetShown(skinChanceBox, false);
}

void UI::wearSkinTrial() {
    closeSkinChance();
    closeSkinShow();
    Base::UITestSkin(kBatSkin);
    skinOnTrial = true;
}

// Clears the flag so the switch back happens once, then shows the skin saved under currentSkin, or
// skin 0 when none is saved.
void UI::EndSkinTrialOnWin() {
    if (!skinOnTrial || mc::stat != userstat::EVENT)
        return;
    skinOnTrial = false;
    ShowSkinObject(engine::PlayerPrefs::GetInt("currentSkin", 0));
}

}  // namespace meta
