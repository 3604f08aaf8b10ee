// One format's units: a default unit and any number of named custom units.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ads {

class AdNetworksManager;

// The group shares ownership of its units and hands out raw pointers, which must not outlive the
// last owner. Group-wide calls go through ForEach and totals through Sum, so a unit given as both
// default and custom would be visited and counted twice.
template <class T>
class AdUnits {
public:
    AdUnits() = default;
    AdUnits(std::shared_ptr<T> adUnit, std::vector<std::shared_ptr<T>> adUnitsCustom = {})
        : _adUnit(std::move(adUnit)), _adUnitsCustom(std::move(adUnitsCustom)) {}

    T* adUnit() const { return _adUnit.get(); }
    const std::vector<std::shared_ptr<T>>& adUnitsCustom() const { return _adUnitsCustom; }

    // An empty name, or one no custom unit carries, selects the default unit.
    T* GetAdUnit(const std::string& name) const {
        // If two custom units share a name, the earlier one wins. The result is null when the
        // search falls through and there is no default unit.
        if (!name.empty()) {
            for (const auto& unit : _adUnitsCustom) {
                if (unit && unit->name() == name)
                    return unit.get();
            }
        }
        return _adUnit.get();
    }

    void Initialize(bool GDPRConcent, AdNetworksManager* caller) {
        ForEach([&](T& unit) { unit.Initialize(GDPRConcent, caller); });
    }
    void Dispose() {
        ForEach([](T& unit) { unit.Dispose(); });
    }
    void CountersReset(bool isTotal) {
        ForEach([isTotal](T& unit) { unit.CountersReset(isTotal); });
    }

    bool isShowing() const {
        bool showing = false;
        // Once one unit is showing, the rest are not read. The debug flag masks only the loaded
        // state, so a showing unit still counts here.
        ForEach([&](T& unit) { showing = showing || unit.loadStatus() == T::LoadStatus::showing; });
        return showing;
    }
    int countersShow() const {
        return Sum([](T& unit) { return unit.counterShow; });
    }
    int countersClick() const {
        return Sum([](T& unit) { return unit.counterClick; });
    }
    int countersShowTotal() const {
        return Sum([](T& unit) { return unit.counterShowTotal(); });
    }
    int countersClickTotal() const {
        return Sum([](T& unit) { return unit.counterClickTotal(); });
    }
    // Rewarded groups only.
    int countersReward() const {
        // Members of a class template are compiled only when used, so formats without
        // counterReward still build as long as nobody calls this on them.
        return Sum([](T& unit) { return unit.counterReward; });
    }

    bool isNotReadyDebug() const { return _isNotReadyDebug; }
    void SetNotReadyDebug(bool value) {
        // The group keeps its own copy for the getter, while loadStatus() reads the copy in the
        // unit; setting a unit's flag directly therefore does not change what the group reports.
        _isNotReadyDebug = value;
        ForEach([value](T& unit) { unit.isNotReadyDebug = value; });
    }

private:
    // The default unit first, then the custom ones in array order.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (_adUnit)
            visit(*_adUnit);
        for (const auto& unit : _adUnitsCustom) {
            if (unit)
                visit(*unit);
        }
    }
    template <class Read>
    int Sum(Read read) const {
        // An empty group gives 0; a default unit with 2 and custom units with 0 and 3 give 5.
        int sum = 0;
        ForEach([&](T& unit) { sum += read(unit); });
        return sum;
    }

    std::shared_ptr<T> _adUnit;
    std::vector<std::shared_ptr<T>> _adUnitsCustom;
    bool _isNotReadyDebug = false;
};

}  // namespace ads
