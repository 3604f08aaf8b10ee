// A link of the initializer chain in front of the ad manager's Initialize, and the
// manager itself, which ends the chain.
#pragma once

#include <memory>

namespace ads {

class AdsSettings;

class IAdnetworksInitializer {
public:
    virtual ~IAdnetworksInitializer() = default;
    virtual void Initialize(bool GDPRConsent) = 0;
    virtual void Initialize(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) = 0;
};

}  // namespace ads
