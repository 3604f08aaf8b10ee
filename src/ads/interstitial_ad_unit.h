// The interstitial rules: the show-interval check and the close callback of one show.
#pragma once

#include "ads/ad_unit_delayed.h"
#include "ads/intervals_settings.h"

namespace ads {

class InterstitialAdUnit : public AdUnitDelayed {
public:
    using AdUnitDelayed::AdUnitDelayed;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;

    float GetDelayCurrent() const;
    bool IsShowAllowed() const;
    bool IsReady() const;

    void Show() override;
    void Show(Action onClosed);
    void Show(bool isForced) override;
    virtual void Show(Action onClosed, bool isForced, bool isSkipTimerCheck);

    void _OnAdsShowTrigger() override;
    void _OnClosed() override;

    IntervalsSettings intervals;  // build data

protected:
    Action _onClosedCurrent;
    bool _isSkipTimeCheck = false;

private:
    void ShowWithinIntervals(Action onClosed, bool isForced);
};

}  // namespace ads
