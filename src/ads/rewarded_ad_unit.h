// The rewarded rules: a show is always forced, and its one-shot result callback learns
// whether the SDK granted the reward during that show.
#pragma once

#include "ads/ad_unit_delayed.h"

namespace ads {

class RewardedAdUnit : public AdUnitDelayed {
public:
    using AdUnitDelayed::AdUnitDelayed;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;

    void Show() override;
    void Show(bool isForced) override;
    virtual void Show(ActionBool onRewardVideoWatched, bool isForced);

    void InvokeAndClear();
    void InvokeAndClear(bool isReward);
    void SetOnErrorCallback(Action onError) { _onError = std::move(onError); }
    bool IsHasOnErrorCallback() const { return bool(_onError); }
    void _OnError();
    void _OnClosed() override;
    void CountersReset(bool isTotal) override;

    int counterRewardTotal() const;
    void SetCounterRewardTotal(int value);

    engine::Event<bool> OnRewardVideoWatched;
    int counterReward = 0;  // rewarded displays in this run of the app

protected:
    ActionBool _onRewardVideoWatchedCurrent;
    bool _isRewarded = false;
    Action _onError;
};

}  // namespace ads
