/*
 * Decides whether a device is on a fixed list of slow models, looking up the manufacturer first
 * and then the model.
 */
#include "foundation/android_device.h"

#include <algorithm>
#include <cctype>

namespace foundation {

// Keys must be lower case, or the lookup can never find them. A manufacturer with an empty list
// matches no model.
const std::map<std::string, std::vector<std::string>>
    AndroidDevice::_lowPerformanceDeviceModelList = {
        {"smartisan", {}},
        {"meizu", {"魅族 M5 Note", "M463C"}},
        {"xiaomi", {}},
        {"lge", {"Nexus 5X"}},
};

bool AndroidDevice::checkLowPerformanceDevice(const std::string& manufacturer,
                                              const std::string& model) {
    std::string key = manufacturer;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto found = _lowPerformanceDeviceModelList.find(key);
    if (found == _lowPerformanceDeviceModelList.end())
        return false;
    // "LGE" with "Nexus 5X" gives true, with "nexus 5x" false.
    return std::find(found->second.begin(), found->second.end(), model) != found->second.end();
}

}  // namespace foundation
