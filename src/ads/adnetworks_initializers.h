// The three links of the initializer chain: the VPN gate, the ads-consent decision, and
// the settings record chosen by the publisher's companion apps, which calls the manager.
#pragma once

#include <memory>
#include <string>

#include "ads/adnetworks_initializer_base.h"
#include "ads/adnetworks_setting_container.h"
#include "engine/core/event.h"

namespace consent {
class GDPRConsent;
class VpnCheckerController;
}  // namespace consent

namespace ads {

class AdNetworksManagerVpnInitializer final
    : public AdnetworksInitializerBase<AdNetworksManagerVpnInitializer> {
public:
    void Start() override;
    void OnDestroy() override;
    void OnVpnTestPass(bool isPassed);
    static bool IsAdsAllowedByVpnChecker();

protected:
    std::string _typeTargetManager() const override { return "AdNetworksGDPRInitializer"; }

private:
    void Unsubscribe();

    bool _isSubscribed = false;
    engine::Ref<consent::VpnCheckerController> _checker;
    engine::EventToken _token = 0;
};

class AdNetworksGDPRInitializer final
    : public AdnetworksInitializerBase<AdNetworksGDPRInitializer> {
public:
    void Start() override;
    void OnDestroy() override;
    void OnGdprConsent(bool isConsent);
    // Held until the decision exists; passed on with the real decision.
    void Initialize(bool isGDPRConsent) override;
    void Initialize(std::shared_ptr<AdsSettings> settings, bool isGDPRConsent) override;

protected:
    std::string _typeTargetManager() const override { return "AdnetworksAppdependentInitializer"; }

private:
    void ForceConsentIfNeeded();

    bool _isConsent = false;
    engine::Ref<consent::GDPRConsent> _consent;
    engine::EventToken _token = 0;
};

class AdnetworksAppdependentInitializer final
    : public AdnetworksInitializerBase<AdnetworksAppdependentInitializer> {
public:
    static constexpr const char* PACKAGE_PALOMINO = "com.palomino.app";
    static constexpr const char* PACKAGE_OSMERIN = "com.brackwater.coinfield";
    static constexpr float CHECK_DELAY = 5.0f;  // game seconds

    // Scene settings; null when unassigned.
    std::shared_ptr<AdnetworksSettingContainer> _settingsNone;
    std::shared_ptr<AdnetworksSettingContainer> _settingsOsmerin;
    std::shared_ptr<AdnetworksSettingContainer> _settingsPalomino;
    std::shared_ptr<AdnetworksSettingContainer> _settingsBoth;

    void Awake() override;
    // Both pick the record by installed apps; the given settings are not used.
    void Initialize(bool GDPRConsent) override;
    void Initialize(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) override;

    std::shared_ptr<AdnetworksSettingContainer> SettingsToInit() const;
    bool IsNoSettings() const;
    void Restore(std::shared_ptr<AdnetworksSettingContainer> c);
    // After initialization: the manager uses the record the installed apps call for.
    void Check();

protected:
    std::string _typeTargetManager() const override { return "AdNetworksManager"; }

private:
    void _Init(bool GDPRConsent);
    void ScheduleCheck();
    static void LogChain(const std::string& msg);
};

}  // namespace ads
