/*
 * Connects revive buttons to rewarded videos and to UI::Revive. The daily offer goes through the
 * UI's advertisement box, while ReviveByRewardedVideo asks the ad manager directly and revives
 * once the result reports a reward. Button state and the availability mark are polled on timers
 * rather than each frame.
 */
#include "meta/revive_offers.h"

#include "ads/ad_networks_manager.h"
#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "game/base.h"
#include "meta/ad_result.h"
#include "meta/m_chance_to_get_revive_show_check.h"
#include "meta/menu_kit.h"
#include "meta/ui.h"

namespace meta {
namespace {

constexpr float kButtonCheck = 0.3f;  // seconds

ads::IAdnetworksManager* Ads() {
    return ads::AdNetworksManager::Current();
}

}  // namespace

void seeAdGetRevive::onClick(bool bRegisterTime) {
    startADS(bRegisterTime);
}

void seeAdGetRevive::startADS(bool bRegisterTime) {
    UI* ui = UI::Instance();
    if (!ui)
        return;
    // The number tells the two uses apart: 4 for the daily offer, 3 for the revive choice. Finding
    // 4 still in ADRESULT afterwards is the sign that the daily request was accepted.
    ui->OpenNOADBox(bRegisterTime ? 4 : 3);
    // The daily offer is used up only by a video on its way; a refused one leaves it there.
    if (!bRegisterTime || ui->ADRESULT != 4)
        return;
    engine::PlayerPrefs::SetString(M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward,
                                   data::ProfileEncoding::OfferStamp(engine::DateTime::Now()));
    // Has to follow the saved stamp: Refresh reads it back through OfferDue and so hides the offer
    // at once.
    if (auto* check = gameObject().GetComponentInParent<M_ChanceToGetReviveShowCheck>())
        check->Refresh();
}

void ReviveByRewardedVideo::Awake() {
    if (!btn)
        btn = GetComponent<engine::Button>();
    if (!btn)
        return;
    // The listener and the video callback can run after this component is gone, so they capture a
    // Ref and test it instead of using a bare this.
    engine::Ref<ReviveByRewardedVideo> self(this);
    btn->onClick.AddListener([self] {
        if (self)
            self->ShowAds();
    });
}

void ReviveByRewardedVideo::ShowAds() {
    ads::IAdnetworksManager* manager = Ads();
    if (!manager)
        return;
    engine::Ref<ReviveByRewardedVideo> self(this);
    manager->ShowRewardedVideo(ResultOnMainThread(*this, "ReviveByRewardedVideo",
                                                  [self](bool rewarded) {
                                                      if (self)
                                                          self->OnRewarded(rewarded);
                                                  }),
                               "", false, "", nullptr);
}

void ReviveByRewardedVideo::OnRewarded(bool isReward) {
    if (!isReward)
        return;
    if (UI* ui = UI::Instance())
        ui->Revive(true);
}

void ReviveByRewardedVideo::Update() {
    timer += engine::Time::deltaTime();
    if (timer <= kButtonCheck)
        return;
    timer = 0;
    ads::IAdnetworksManager* manager = Ads();
    // Without an ad manager the button is disabled rather than left in its last state.
    if (btn)
        btn->interactable = manager && manager->RewardedVideoLoaded("");
}

void guidRevive::OnClick() {
    // Passes false where the video path passes true, which is how UI::Revive tells the two apart.
    if (UI* ui = UI::Instance())
        ui->Revive(false);
    if (engine::Transform* parent = transform().parent())
        parent->gameObject().SetActive(false);
    engine::PlayerPrefs::SetInt("PlayerFirst80PerDie", 1);
}

void checkSeeAdShow::Awake() {
    Check();
}

void checkSeeAdShow::Update() {
    // Time does not accumulate in other modes, so the count resumes where it stopped.
    if (game::Base::GameMode != 0)
        return;
    fTime += engine::Time::deltaTime();
    if (fTime < 1.0f)
        return;
    // Subtracting keeps the remainder: 1.25 seconds leaves 0.25 towards the next check, so checks
    // do not drift later.
    fTime -= 1.0f;
    Check();
}

void checkSeeAdShow::Check() {
    SetShown(_obj, RewardedVideoReady());
}

}  // namespace meta
