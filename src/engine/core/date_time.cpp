/*
 * Converts between tick counts and calendar fields, and supplies the current time from a clock
 * that can be switched to manual. A DateTime holds only ticks and a kind; its fields are worked
 * out on request through CivilFromDays, and the field constructor goes the other way through
 * DaysFromCivil. Both use days since 1970, while ticks count from year 1, so kUnixEpochDays is
 * added or subtracted between them. The Clock functions share one mutex-guarded state, which
 * UtcNow and the local-time conversions read.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, so the year starts in March and a
    // leap day falls at its end, where it moves no other month.
    y -= m <= 2;
    // Shifting negative years first makes the division round down, which keeps yoe within 0 to
    // 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year: 1 January is (153 * 10 + 2) / 5 + 1 - 1 = 306. For 1970-01-01,
    // era is 4, yoe 369 and doe 135080, so the result is 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month, day;
};

// The inverse of DaysFromCivil. Day 0 becomes 719468, giving era 4, doe 135080, yoe 369 and doy
// 306; then mp is 10, which is January, so the year goes up by one to 1970.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters only on the final day
    // of an era, doe 146096, where the quotient would otherwise reach 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(y + (m <= 2)), m, d};
}

// Integer division rounds toward zero, so this and TicksOfDay expect ticks that are not negative.
int64_t DayNumber(int64_t ticks) {
    return ticks / kTicksPerDay;
}
int64_t TicksOfDay(int64_t ticks) {
    return ticks % kTicksPerDay;
}

// The number written with exactly `count` digits at `at`, or -1.
int Digits(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // Signs and spaces are refused as well. There is no bounds check, so the caller must have
        // made sure that the text reaches at + count.
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct ClockState {
    std::mutex mutex;
    bool manual = false;
    int64_t manualTicks = 0;
    // Empty means that the system's offset is asked for at each read.
    std::optional<int64_t> offsetSeconds;
};

ClockState& State() {
    // Built on first use, so the clock also works from the initialisers of other static objects.
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    // A microsecond is 10 ticks, so system times are multiples of 10 ticks.
    return (kUnixEpochDays * 86400) * kTicksPerSecond + since.count() * 10;
}

int64_t SystemOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, including any daylight saving in force at this moment.
    return local.tm_gmtoff;
}

}  // namespace

// The fields are not range-checked: hour 24 simply yields midnight of the next day. ParseIso
// checks them before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kUnixEpochDays;
    ticks_ = days * kTicksPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    // Negative seconds give times before 1970. The kind is only a label here and shifts nothing.
    return DateTime((kUnixEpochDays * 86400 + seconds) * kTicksPerSecond, kind);
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    const size_t size = text.size();
    // These lengths are the three accepted forms; checking them first keeps the fixed positions
    // read below inside the text.
    if (size != 10 && size != 19 && size != 20)
        return std::nullopt;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    if (text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int h = 0, mi = 0, s = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (size > 10) {
        if (text[10] != 'T' || text[13] != ':' || text[16] != ':')
            return std::nullopt;
        h = Digits(text, 11, 2);
        mi = Digits(text, 14, 2);
        s = Digits(text, 17, 2);
        if (size == 20) {
            if (text[19] != 'Z')
                return std::nullopt;
            kind = DateTimeKind::Utc;
        }
    }
    // A field that was not all digits is -1 and fails here too. The month is tested before
    // DaysInMonth uses it as an index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 ||
        mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return DateTime(y, mo, d, h, mi, s, kind);
}

int DateTime::Year() const {
    return CivilFromDays(DayNumber(ticks_) - kUnixEpochDays).year;
}
int DateTime::Month() const {
    return int(CivilFromDays(DayNumber(ticks_) - kUnixEpochDays).month);
}
int DateTime::Day() const {
    return int(CivilFromDays(DayNumber(ticks_) - kUnixEpochDays).day);
}
int DateTime::Hour() const {
    return int(TicksOfDay(ticks_) / (kTicksPerSecond * 3600));
}
int DateTime::Minute() const {
    return int(TicksOfDay(ticks_) / (kTicksPerSecond * 60) % 60);
}
int DateTime::Second() const {
    return int(TicksOfDay(ticks_) / kTicksPerSecond % 60);
}

int DateTime::DayOfYear() const {
    const int64_t day = DayNumber(ticks_) - kUnixEpochDays;
    // The difference is 0 on 1 January, hence the 1 added.
    return int(day - DaysFromCivil(CivilFromDays(day).year, 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, so one is added to make Sunday 0. For 1970-01-01, 719163 % 7
    // is 4, a Thursday.
    return int((DayNumber(ticks_) + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - TicksOfDay(ticks_), kind_);
}

int64_t DateTime::ToUnixSeconds() const {
    // Drops the fraction of a second and does not look at the kind.
    return ticks_ / kTicksPerSecond - kUnixEpochDays * 86400;
}

// An Unspecified value is taken as local here, but as UTC in ToLocalTime. Both apply the clock's
// present offset, whatever date the value holds.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    return DateTime(ticks_ - Clock::UtcOffsetSeconds() * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local)
        return *this;
    return DateTime(ticks_ + Clock::UtcOffsetSeconds() * kTicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    return buffer;
}

std::string DateTime::ToIsoString() const {
    const DateTime utc = ToUniversalTime();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    return buffer;
}

DateTime Clock::UtcNow() {
    ClockState& s = State();
    // The mutex is not recursive, so code holding it must not call another Clock function.
    std::lock_guard lock(s.mutex);
    return DateTime(s.manual ? s.manualTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

int64_t Clock::UtcOffsetSeconds() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.offsetSeconds ? *s.offsetSeconds : SystemOffsetSeconds();
}

void Clock::UseSystem() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    s.offsetSeconds.reset();
}

// Takes the ticks as they are, without converting from the value's kind, and leaves the UTC offset
// alone.
void Clock::SetManual(DateTime utcStart) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = true;
    s.manualTicks = utcStart.Ticks();
}

bool Clock::IsManual() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

// Moves only the manual time, so it has no effect on UtcNow while the system clock is in use, and
// SetManual overwrites it. Half a second adds 5,000,000 ticks; fractions of a tick are cut off.
void Clock::Advance(double seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.manualTicks += int64_t(seconds * double(kTicksPerSecond));
}

// Holds for the system clock as well as a manual one, until UseSystem clears it.
void Clock::SetUtcOffset(int64_t seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.offsetSeconds = seconds;
}

}  // namespace engine
