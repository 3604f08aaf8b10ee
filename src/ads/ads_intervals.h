// The clock of the show intervals: when the app started, when the last full-screen ad
// closed, and the first-launch date kept unprefixed in the store. Everything is UTC.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace ads {

class AdsIntervals {
public:
    static constexpr const char* FIRST_LAUNCH_DATE_KEY = "FIRST_LAUNCH_DATE";

    // On the first call only: the start is now minus the engine's real-time clock.
    static void CheckInit();
    // A full-screen ad closed. Sets the start first, so a later first check cannot
    // overwrite this close.
    static void OnAdsWatch();

    static bool isInitied();
    static engine::DateTime lastTimeShow();
    static double secondsAfterLastAds();
    static double secondsAfterInit();

    // The saved first-launch date; saved as the start of this run when absent. A text that
    // does not parse gives the minimum date, with a log line.
    static engine::DateTime firstLauncDate();
    static void SetFirstLauncDate(const engine::DateTime& value);
    static double secondsAfterFirstLaunch();
};

}  // namespace ads
