// Interim: the advertising identifier as the stats sender uses it, until the full getter
// lands. Tasks queued before the identifier is usable run, in order, once it is.
#pragma once

#include <functional>
#include <string>

namespace consent {

class GAIDGetter {
public:
    static bool isGaidSet();
    static std::string gaid();
    static void ExecuteOnGaid(std::function<void()> a);

    // The identifier became usable; runs the queued tasks.
    static void SubmitGaid(const std::string& id);
};

}  // namespace consent
