#include "ads/loading_screen_popup.h"

#include "ads/ad_unit.h"
#include "engine/core/objects.h"

namespace ads {

LoadingScreenPopup* LoadingScreenPopup::instance() {
    return engine::FindObjectOfType<LoadingScreenPopup>();
}

void LoadingScreenPopup::SetTimings(const AdsLoadingScreenTimings* timings) {
    _timingsCurrent = timings;
}

void LoadingScreenPopup::Show(AdUnit& unit, std::function<void()> onShow,
                              std::function<void()> onFail) {
    if (unit.loadStatus() == AdUnit::LoadStatus::loaded) {
        onShow();
    } else {
        onFail();
    }
}

}  // namespace ads
