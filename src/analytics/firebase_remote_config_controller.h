// Remote configuration. Interim: answers every read with its default and never reports
// fetched values, until remote configuration lands.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/singleton_component.h"

namespace analytics {

class FirebaseRemoteConfigController final
    : public foundation::SingletonComponent<FirebaseRemoteConfigController> {
public:
    template <class T>
    T GetValue(const std::string& /*key*/, T defValue) const {
        return defValue;
    }
    bool isUpdated() const { return false; }

    engine::Event<> onUpdated;
};

}  // namespace analytics
