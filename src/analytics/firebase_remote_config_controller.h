// Interim remote configuration until the analytics layer lands: every read answers its
// default and nothing is ever fetched.
#pragma once

#include <string>

namespace analytics {

class FirebaseRemoteConfigController {
public:
    static FirebaseRemoteConfigController* instance();

    template <class T>
    T GetValue(const std::string& /*key*/, T defValue) const {
        return defValue;
    }
    bool isUpdated() const { return false; }
};

}  // namespace analytics
