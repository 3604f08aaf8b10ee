// The ad-break screen in front of full-screen ads: a panel that can count down a short
// ad break, then waits up to 4 s of real time for the unit to be loaded and runs the show
// action, or else the fail action. While it is up it can freeze the game's time scale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"

namespace ads {

class AdUnit;

class LoadingScreenPopup : public engine::Component {
public:
    struct AdsLoadingScreenRemoteTiming {
        std::string RemoteKeyDefault;
        float _timing = 2.5f;
        bool _isRemote = false;
        std::string _keyRemote;

        // `_timing`, or the remote value of the key when remote.
        float timing() const;
    };
    struct AdsLoadingScreenTimings {
        AdsLoadingScreenRemoteTiming _timeToShow;
        AdsLoadingScreenRemoteTiming _startingCount;

        float timeToShow() const { return _timeToShow.timing(); }
        int startingCount() const;
    };

    static constexpr float _timeToShow = 4.0f;      // real seconds to wait for the unit
    static constexpr float kTakeDownMargin = 0.2f;  // real seconds past the longest show

    // The registered screen, else the scene's active one (then registered); or null.
    static LoadingScreenPopup* instance();

    // Scene settings.
    AdsLoadingScreenTimings _timings;
    bool isSetLegacy = true;
    float _timeAdsBreakCounting = 2.5f;
    int _adsBreakCountingTicks = 3;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _textCountdown;
    engine::Ref<engine::GameObject> _counterPanel;
    bool _isTimeStop = false;

    bool isAdsBreak = false;  // count down before the ad
    float timer = 0;          // real seconds in the current phase
    double timeEnabled = 0;   // real-time clock when the panel went on

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const AdsLoadingScreenTimings& timings() const;
    float timeAdsBreakCounting() const;
    int _startingCount() const;
    // Null for the screen's own timings.
    void SetTimings(const AdsLoadingScreenTimings* timings);

    // Runs `onShow` once `unit` is loaded, else `onFail`. During a show: the new actions
    // replace the old ones and the current phase starts again.
    void Show(AdUnit& unit, std::function<void()> onShow, std::function<void()> onFail);
    void Hide();
    bool isShowing() const { return _isShowing; }
    // A request handed to the screen still waits for its show or fail action.
    bool isHoldingRequest() const { return _isShowing && !_isActed; }

    bool State() const;
    void SetState(bool value);
    double TimeSinceShowed() const;

private:
    engine::Task ShowTask(float preShowTime, bool isCountdown, uint64_t generation);
    bool Current(uint64_t generation) const { return _isShowing && generation == _generation; }
    // Takes the panel down; a show cut short before either action ran reports its failure.
    void _Hide();
    void _SetTime(bool isTime);
    void RunOnce(std::function<void()>& action);

    const AdsLoadingScreenTimings* _timingsCurrent = nullptr;
    std::weak_ptr<AdUnit> _adUnit;
    std::function<void()> _actionOnShow;
    std::function<void()> _onFail;
    bool _isShowing = false;
    bool _isActed = false;     // the current show ran its show or fail action
    uint64_t _generation = 0;  // one show task at a time: older ones stop
    float _timescale = 1;
};

}  // namespace ads
