// Wall-clock dates as 100-nanosecond ticks since 0001-01-01 00:00:00, and the injectable
// clock they are read from, so tests and the headless runner can jump days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double s) { return {int64_t(s * double(kTicksPerSecond))}; }
    static TimeSpan FromDays(double d) { return {int64_t(d * double(kTicksPerDay))}; }
    double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return double(ticks) / double(kTicksPerDay); }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Read from the engine clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    // "2026-01-31T23:59:00Z", "2026-01-31T23:59:00" or "2026-01-31", every field padded;
    // nullopt otherwise, and for a date or time that does not exist (2025-02-29, 24:00,
    // years outside 1 to 9999).
    static std::optional<DateTime> ParseIso(const std::string& text);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const;
    int64_t ToUnixSeconds() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    DateTime AddSeconds(double s) const { return AddTicks(TimeSpan::FromSeconds(s).ticks); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddTicks(TimeSpan::FromDays(d).ticks); }

    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
    DateTime operator+(const TimeSpan& span) const { return AddTicks(span.ticks); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ssZ" of the UTC value.
    std::string ToIsoString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The wall clock. By default the system clock; tests and the headless runner set a manual
// one that moves only when advanced.
class Clock {
public:
    static DateTime UtcNow();
    static int64_t UtcOffsetSeconds();

    static void UseSystem();
    static void SetManual(DateTime utcStart);
    static bool IsManual();
    static void Advance(double seconds);
    // Local time = UTC + offset. The system offset unless set.
    static void SetUtcOffset(int64_t seconds);
};

}  // namespace engine
