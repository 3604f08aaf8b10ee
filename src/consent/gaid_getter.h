// Interim: the advertising identifier as the stats sender uses it, until the full getter
// lands. The identifier becomes usable once it has arrived and both consents are known;
// it is handed out only when both were granted. Tasks queued before run, in order, then.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "foundation/singleton_component.h"

namespace consent {

class GAIDGetter : public foundation::SingletonComponent<GAIDGetter> {
public:
    static std::string gaid();
    static bool isGaidSet() { return isAdverisingIdSet; }
    static void ExecuteOnGaid(std::function<void()> a);
    static bool IsConsentSet();
    static bool IsGaidAllowed();

    void SubmitGaid(const std::string& value);
    void Update() override;

private:
    static void CheckTasksExec();
    static void EnsureResetHook();

    bool _isGaidReceived = false;

    inline static bool isAdverisingIdSet = false;
    inline static std::string AdvertisingIdentifier;
    inline static std::deque<std::function<void()>> _q;
};

}  // namespace consent
