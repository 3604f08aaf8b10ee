// The device's advertising identifier (GAID) and app-set identifier, from the
// advertising-id plugin, which answers by engine message to this object (renamed so the
// answers reach exactly it). The GAID counts as usable once it has arrived and both
// consents are known; it is handed out only when both were granted.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton_component.h"
#include "platform/advertising_id_plugin.h"

namespace consent {

class GAIDGetter : public foundation::SingletonComponent<GAIDGetter> {
public:
    bool isLog = true;

    // The identifier when both consents were granted, else the empty text.
    static std::string gaid();
    static std::string AndroidGaid() { return gaid(); }
    static std::string AdvertisingIdentifierToSend() { return gaid(); }
    static bool isGaidSet() { return isAdverisingIdSet; }

    // Runs `a` once the GAID is usable: at once when it already is.
    static void ExecuteOnGaid(std::function<void()> a);
    // The same, handing `a` the identifier as `gaid` gives it.
    static void ExecuteOnAdvertisingId(std::function<void(const std::string&)> a);

    static bool IsConsentSet();
    static bool IsGaidAllowed();
    static std::string IosIDFV() { return {}; }
    // False for the empty text and for the all-zero id of a device limiting ad tracking.
    static bool IsIdValid(std::string_view id);

    void SubmitGaid(const std::string& value);
    void SubmitGaidError(const std::string& message);
    void SubmitAppSetId(const std::string& value);
    void SubmitAppSetIdError(const std::string& message);

    void AwakeSingleton() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

    // Process-wide state; back to these defaults on engine::World::Reset.
    inline static bool isAdverisingIdSet = false;
    inline static std::string AdvertisingIdentifier;
    inline static bool _isAdIdRetrieving = false;
    inline static bool IsAppSetIdSet = false;
    inline static std::string AppSetId;
    inline static bool _isAppSetIdRetrieving = false;
    inline static std::deque<std::function<void()>> _q;

private:
    static platform::IAdvertisingIdPlugin& getDefaultPlugin();
    static void GetGaid(const std::string& name);
    static void GetAppSetId(const std::string& name);
    static void CheckTasksExec();
    static void _SetAdvertisingIdDone();
    static void Log(std::string_view message);
    // Lines carrying an identifier: only written where sensitive data may be logged.
    static void LogSensitive(const std::string& message);
    static void EnsureResetHook();

    engine::Task WaitConsentThenDone();
    engine::Task RetryGaid();
    engine::Task RetryAppSetId();

    // The registered getter, whose `isLog` the static operations follow.
    inline static engine::Ref<GAIDGetter> _logSwitch;
};

}  // namespace consent
