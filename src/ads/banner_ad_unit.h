// The banner rules: shown at its edge of the screen until hidden, with the overlay under it.
#pragma once

#include "ads/ad_unit.h"

namespace ads {

class BannerAdUnit : public AdUnit {
public:
    enum class Position { Top = 0, Bottom = 1 };

    using AdUnit::AdUnit;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
    virtual void Hide();

    Position adPosition = Position::Bottom;  // build data
    bool isShowOnLoad = false;               // build data: show as soon as initialized

protected:
    void _ShowAds() override;
};

}  // namespace ads
