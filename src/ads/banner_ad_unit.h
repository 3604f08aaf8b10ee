// The banner rules: shown at its edge of the screen until hidden, with the overlay under it.
#pragma once

#include "ads/ad_unit.h"

namespace ads {

class BannerAdUnit : public AdUnit {
public:
    enum class Position { Top = 0, Bottom = 1 };

    using AdUnit::AdUnit;
    using AdUnit::Show;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
    // Without identifier only logs the skip.
    void Show(bool isForced) override;
    // A shown banner goes back to loaded; other states stay, so a failed load still retries.
    virtual void Hide();

    Position adPosition = Position::Bottom;  // build data
    bool isShowOnLoad = false;               // build data: show as soon as initialized

protected:
    void _ShowAds() override;
};

}  // namespace ads
