// The advertisement box of UI: a rewarded video (or an interstitial) for a box type, the
// wait for it to be ready, and the reward once it was watched.
#include <atomic>
#include <cstdio>

#include "ads/ad_networks_manager.h"
#include "data/config.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/ad_result.h"
#include "meta/add_gift_item.h"
#include "meta/menu_kit.h"
#include "meta/ui.h"

namespace meta {

using engine::Log;
using game::Base;
using game::mc;
using game::userstat;

namespace {

// The wait for a video runs in periods of kPeriod seconds, and the circle drains once in each.
// WaitForAds gives up after kPeriods of them, so after roughly 4 * 3 = 12 seconds.
constexpr float kPeriod = 4.0f;
constexpr int kPeriods = 3;

// Global, so a request of an earlier scene never matches one of a later.
std::atomic<uint64_t> nextRequest{1};

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(seconds));
    return text;
}

void FlyIcon(const char* name) {
    if (mc* ball = mc::Instance())
        ball->picMove(name);
}

}  // namespace

// Starts one request. Type 0 goes straight to an interstitial and leaves _adRequest at 0, so no
// wait and no result follow. Other types need a ready rewarded video; then the id is set before
// WaitForAds starts, because its loop runs only while _adRequest still equals the id it was given.
void UI::OpenNOADBox(int type, std::optional<data::GiftItemConfigInstanceCSV> param) {
    if (_adRequest != 0) {
        Log::Info("[CMPAdmob] <OpenNOADBox> show(" + std::to_string(type) +
                  ") refused: a video is already on its way");
        return;
    }
    ADRESULT = 0;
    ADTYPE = type;
    ADPARAM = std::move(param);
    Log::Info("[CMPAdmob] <OpenNOADBox> show(" + std::to_string(type) + ") ads" +
              (Base::isNoAds ? "(NOADS)" : "") + " ...");
    // With _loadedAds false, ADBoxClose refuses to act until the new wait has ended.
    _showAds = _loadedAds = false;
    if (_textLoadingAds)
        _textLoadingAds->text = "Loading Ads, please wait ...";
    if (_imageLoadingAds)
        _imageLoadingAds->fillAmount = 1.0f;
    ads::IAdnetworksManager* manager = ads::AdNetworksManager::Current();
    if (type == 0) {
        if (Base::isNoAds) {
            SetShown(ADBox, false);
            return;
        }
        if (manager)
            manager->ShowInterstitial("");
        return;
    }
    if (RewardedVideoReady()) {
        // The type doubles as the pending reward: CloseNOADBox pays out whatever ADRESULT holds at
        // that moment.
        ADRESULT = type;
        SetShown(ADBox, true);
        _adRequest = nextRequest++;
        StartCoroutine(WaitForAds(type, _adRequest));
        return;
    }
    CloseNOADBox();
}

// Polls once per frame until a video is ready, the periods run out, or the request is closed or
// replaced. The circle shows the share of the current period that is left: with left = 1 it stands
// at 1 / 4 = 0.25.
engine::Task UI::WaitForAds(int type, uint64_t request) {
    float left = kPeriod, waited = 0;
    int periods = 0;
    bool ready = false;
    while (_adRequest == request) {
        const float dt = engine::Time::deltaTime();
        left -= dt;
        waited += dt;
        ads::IAdnetworksManager* manager = ads::AdNetworksManager::Current();
        ready = manager && (type == 0 ? manager->IsInterstitialLoaded("")
                                      : type > 0 && manager->IsRewardedVideoReady(""));
        if (ready || (periods >= kPeriods && type >= 0))
            break;
        if (left <= 0) {
            left = kPeriod;
            ++periods;
            if (_imageLoadingAds)
                _imageLoadingAds->fillAmount = 1.0f;
            if (_textLoadingAds)
                _textLoadingAds->text = "Waiting for Ads .. " + Seconds(waited) + " ms";
        } else if (_imageLoadingAds) {
            _imageLoadingAds->fillAmount = left / kPeriod;
        }
        co_await engine::NextFrame{};
    }
    // The box may have been closed while this task was suspended. An outdated wait must not show a
    // video or touch the state of a newer request.
    if (_adRequest != request)
        co_return;
    if (ready) {
        if (_imageLoadingAds)
            _imageLoadingAds->fillAmount = 0;
        ShowAd(type, request);
    } else if (periods > 0) {
        if (_textLoadingAds)
            _textLoadingAds->text = "The " + Seconds(waited) + " ms failed to load Ads.";
        CloseNOADBox();
    }
    _loadedAds = true;
}

void UI::ShowAd(int type, uint64_t request) {
    ads::IAdnetworksManager* manager = ads::AdNetworksManager::Current();
    if (!manager)
        return;
    if (type == 0) {
        manager->ShowInterstitial("");
        return;
    }
    // Keeps the game state from before the video, which _OnRewarded puts back. The callback
    // carries only the request id, and DeliverAdResult looks up the current UI and compares that
    // id with the one it awaits.
    mc::statbak = mc::stat;
    _showAds = true;
    manager->ShowRewardedVideo(
        ResultOnMainThread(*this, "_OnRewarded",
                           [request](bool rewarded) { DeliverAdResult(request, rewarded); }),
        "", false, "", nullptr);
}

void UI::DeliverAdResult(uint64_t request, bool rewarded) {
    UI* ui = Instance();
    if (!ui || ui->_adRequest != request) {
        Log::Info(std::string("[CMPAdmob] <_OnRewarded> dropped a result no box waits for: ") +
                  (rewarded ? "True" : "False"));
        return;
    }
    ui->_OnRewarded(rewarded);
}

void UI::_OnRewarded(bool isReward) {
    if (isReward) {
        // The state has to be back before CloseNOADBox runs, since that method tests it for DEAD
        // to decide on a revive.
        mc::stat = mc::statbak;
        ADREWARDED = true;
        CloseNOADBox();
        return;
    }
    if (mc::stat == userstat::ADING) {
        mc::stat = mc::statbak;
        if (mc* ball = mc::Instance())
            ball->setUpvelocity = true;
    }
    _showAds = false;
    ADRESULT = 0;
    CloseNOADBox();
}

void UI::ADBoxClose() {
    // While the box waits it closes by itself; afterwards the ad layer may never answer.
    if (!_loadedAds) {
        Log::Info("[CMPAdmob] <ADBoxClose> the box is still waiting for a video");
        return;
    }
    ADRESULT = 0;
    CloseNOADBox();
}

// Common end of a request: pays out ADRESULT, clears the request and hides the box. A caller that
// wants nothing granted sets ADRESULT to 0 first, as ADBoxClose does.
void UI::CloseNOADBox() {
    const int result = ADRESULT;
    _adRequest = 0;
    GrantAdResult(result);
    ADRESULT = ADTYPE = 0;
    SetShown(ADBox, false);
    _showAds = false;
    if (mc::stat != userstat::DEAD)
        return;
    // The tokens were added by GrantAdResult above, so this compares the new balance. With a saved
    // ReviveCount of 1 the price is 2, and Revive(false) spends them at once; with fewer the ball
    // stays dead and the tokens are kept.
    if (result == 2) {
        _reviveMoneyCount = engine::PlayerPrefs::GetInt("ReviveCount", 0) + 1;
        if (Base::currentReverseMoney >= _reviveMoneyCount) {
            CloseGiftBox(0);
            Revive(false);
        }
    } else if (result == 3) {
        CloseGiftBox(0);
        Revive(true);
    }
}

// Type 3 pays no currency and falls to the default; its effect is the free revive in CloseNOADBox.
// ADPARAM is replaced on every accepted open, so a sale is counted only for a request that came
// with a gift.
void UI::GrantAdResult(int result) {
    if ((result == 1 || result == 2) && ADPARAM && _giftShop)
        _giftShop->CountSale(*ADPARAM);
    switch (result) {
        case 1:
            Base::AddUserSprite(Variable(data::Config::ADForSpirit), false);
            FlyIcon("spirit");
            break;
        case 2:
            Base::AddRiviveMoney(Variable(data::Config::ADForRevive));
            FlyIcon("revivemoney");
            engine::PlayerPrefs::SetInt("ADReviveUseCount",
                                        engine::PlayerPrefs::GetInt("ADReviveUseCount", 0) + 1);
            break;
        case 4:
            Base::AddRiviveMoney(3);
            FlyIcon("revivemoney");
            break;
        case 5:
            Base::AddHellTicket(1);
            FlyIcon("ticket");
            break;
        default:
            break;
    }
}

}  // namespace meta
