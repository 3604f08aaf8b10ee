// The links of the initializer chain in front of the ad manager's Initialize: each holds
// the request until its own condition is met, then passes it on once to the next link
// (found by type name) or, without one, to the ad manager.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_network_selector_base.h"
#include "ads/iadnetworks_initializer.h"

namespace ads {

template <class T>
class AdNetworkSelectorInitializerBase : public AdNetworkSelectorBase<T, IAdnetworksInitializer> {
protected:
    std::string TargetName() const override { return "IAdnetworksInitializer"; }
};

template <class T>
class AdnetworksInitializerBase : public AdNetworkSelectorInitializerBase<T>,
                                  public IAdnetworksInitializer {
public:
    bool isAutoInitOnConditions = false;  // pass a request on once met, even with none held
    bool isLog = true;

    bool isConditionsMet() const { return _isConditionsMet; }
    bool isInitializedAlready() const { return _isInitializedAlready; }

    void ConditionsMet() {
        Log("Conditions met");
        _isConditionsMet = true;
        if (isAutoInitOnConditions || _isInitializeReady) {
            Log("OnConditions init...");
            Initialize(_settings, true);
        }
    }

    void Initialize(bool GDPRConsent) override {
        _isInitializeReady = true;
        Log(std::string("Initialize gdpr: ") + Bool(GDPRConsent));
        if (!_isConditionsMet || _isInitializedAlready)
            return;
        Log("Initalize... 1");
        _isInitializedAlready = true;
        this->ad()->Initialize(GDPRConsent);
    }

    void Initialize(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) override {
        _settings = settings;
        _isInitializeReady = true;
        Log(std::string("Initialize +sett gdpr: ") + Bool(GDPRConsent));
        if (!_isConditionsMet || _isInitializedAlready) {
            Log(std::string("cond: ") + Bool(_isConditionsMet) +
                " initedAlre: " + Bool(_isInitializedAlready));
            return;
        }
        Log("Initalize... 2");
        _isInitializedAlready = true;
        this->ad()->Initialize(std::move(settings), GDPRConsent);
    }

    void Log(const std::string& msg) const {
        if (isLog)
            foundation::Debug::Log("###AdInit " + this->gameObject().name + " : " + msg);
    }

protected:
    static const char* Bool(bool value) { return value ? "True" : "False"; }

    std::shared_ptr<AdsSettings> _settings;
    bool _isInitializeReady = false;
    bool _isConditionsMet = false;
    bool _isInitializedAlready = false;
};

}  // namespace ads
