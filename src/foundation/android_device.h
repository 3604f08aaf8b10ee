// Devices known to be too slow for the full effects, by manufacturer and model.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace foundation {

class AndroidDevice {
public:
    // Lower-case manufacturer to its slow models.
    static const std::map<std::string, std::vector<std::string>> _lowPerformanceDeviceModelList;

    // The manufacturer is matched in any letter case, the model exactly.
    static bool checkLowPerformanceDevice(const std::string& manufacturer,
                                          const std::string& model);
};

}  // namespace foundation
