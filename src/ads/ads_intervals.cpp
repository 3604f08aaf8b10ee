/*
 * Measures the seconds since the app started, since the last ad and since the first launch, using
 * UTC wall-clock time. The first two share one in-memory clock that is filled in on first use and
 * cleared by a world reset. The first-launch date is kept in the player preferences instead, so it
 * outlives both the reset and the run.
 */
#include "ads/ads_intervals.h"

#include <algorithm>

#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/debug.h"

namespace ads {
namespace {

struct IntervalClock {
    bool isInitied = false;
    engine::DateTime _initTime;
    engine::DateTime _lashShowTime;
};

IntervalClock& Clock() {
    // The hook is added once, when the static is first built. It calls Clock() itself, so it must
    // run after that construction has finished, not during it.
    static IntervalClock clock = [] {
        engine::World::AddResetHook([] { Clock() = IntervalClock{}; });
        return IntervalClock{};
    }();
    return clock;
}

engine::DateTime UtcNow() {
    return engine::DateTime::UtcNow();
}

// The saved text is "yyyy-MM-dd HH:mm:ss" (DateTime::ToString).
std::optional<engine::DateTime> ParseSaved(std::string text) {
    // ParseIso gets a T between date and time instead of the space. The ticks are then relabelled
    // as UTC without shifting, so a saved 10:20:30 stays 10:20:30.
    std::replace(text.begin(), text.end(), ' ', 'T');
    auto parsed = engine::DateTime::ParseIso(text);
    if (parsed)
        return engine::DateTime(parsed->Ticks(), engine::DateTimeKind::Utc);
    return std::nullopt;
}

}  // namespace

void AdsIntervals::CheckInit() {
    IntervalClock& clock = Clock();
    if (clock.isInitied)
        return;
    clock.isInitied = true;
    // Counts back to the app start, however late the first call comes: at 12:00:30 with 30 seconds
    // of uptime this gives 12:00:00. The last ad time starts at the same moment, so before any ad
    // its interval equals the time since start.
    clock._initTime = UtcNow().AddSeconds(-engine::Time::realtimeSinceStartup());
    clock._lashShowTime = clock._initTime;
}

void AdsIntervals::OnAdsWatch() {
    // Needed first, or a later CheckInit would overwrite the ad time with the start time.
    CheckInit();
    Clock()._lashShowTime = UtcNow();
}

bool AdsIntervals::isInitied() {
    return Clock().isInitied;
}

engine::DateTime AdsIntervals::lastTimeShow() {
    CheckInit();
    return Clock()._lashShowTime;
}

double AdsIntervals::secondsAfterLastAds() {
    return (UtcNow() - lastTimeShow()).TotalSeconds();
}

double AdsIntervals::secondsAfterInit() {
    CheckInit();
    return (UtcNow() - Clock()._initTime).TotalSeconds();
}

engine::DateTime AdsIntervals::firstLauncDate() {
    if (engine::PlayerPrefs::HasKey(FIRST_LAUNCH_DATE_KEY)) {
        const std::string text = engine::PlayerPrefs::GetString(FIRST_LAUNCH_DATE_KEY);
        if (auto parsed = ParseSaved(text))
            return *parsed;
        foundation::Debug::Log("AdsIntervals: unreadable " + std::string(FIRST_LAUNCH_DATE_KEY) +
                               " \"" + text + "\", using the minimum date");
        // Tick 0 makes the first launch look very long ago. The unreadable text is left in place,
        // so each later call logs and returns the same.
        return engine::DateTime(0, engine::DateTimeKind::Utc);
    }
    CheckInit();
    // Without a saved date, the start of the current run becomes the first launch. The text holds
    // whole seconds, so later calls return this moment without its fraction.
    SetFirstLauncDate(Clock()._initTime);
    return Clock()._initTime;
}

void AdsIntervals::SetFirstLauncDate(const engine::DateTime& value) {
    engine::PlayerPrefs::SetString(FIRST_LAUNCH_DATE_KEY, value.ToString());
}

double AdsIntervals::secondsAfterFirstLaunch() {
    return (UtcNow() - firstLauncDate()).TotalSeconds();
}

}  // namespace ads
