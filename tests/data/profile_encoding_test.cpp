#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/profile_encoding.h"
#include "engine/core/date_time.h"
#include "support/engine_fixture.h"

namespace {

using data::ListRead;
using data::ProfileEncoding;
using engine::DateTime;

class ProfileEncodingTest : public spindrop::test::EngineTest {};

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t k = 0; k < parts.size(); ++k)
        text += (k ? "," : "") + parts[k];
    return text;
}

// Twenty entries "0", "1", ... "19", with `replace` put in at entry `at`.
std::string Counting(int at = -1, const std::string& replace = "") {
    std::vector<std::string> parts;
    for (int k = 0; k < 20; ++k)
        parts.push_back(k == at ? replace : std::to_string(k));
    return Joined(parts);
}

std::array<int, 20> CountingValues(int zeroAt = -1) {
    std::array<int, 20> values{};
    for (int k = 0; k < 20; ++k)
        values[size_t(k)] = k == zeroAt ? 0 : k;
    return values;
}

TEST_F(ProfileEncodingTest, NumberListsReadTwentyEntriesAndRepairWhatIsBroken) {
    struct Case {
        const char* what;
        std::string text;
        std::array<int, 20> values;
        ListRead read;
        const char* logged;  // "" when nothing may be logged
    };
    std::array<int, 20> negative = CountingValues();
    negative[4] = -4;
    const Case cases[] = {
        {"zeros", ProfileEncoding::ZeroList(), {}, ListRead::Intact, ""},
        {"counting", Counting(), CountingValues(), ListRead::Intact, ""},
        {"a negative entry", Counting(4, "-4"), negative, ListRead::Intact, ""},
        {"never saved", "", {}, ListRead::Replaced, ""},
        {"19 parts",
         Joined(std::vector<std::string>(19, "7")),
         {},
         ListRead::Replaced,
         "[Profile] strMaterial has 19 entries, not 20: read as zeros"},
        {"21 parts", Counting() + ",20", {}, ListRead::Replaced, "has 21 entries"},
        {"a word", Counting(3, "x"), CountingValues(3), ListRead::EntriesRepaired,
         "[Profile] strMaterial entry 3 \"x\" is not a number: read as 0"},
        {"an empty entry", Counting(19, ""), CountingValues(19), ListRead::EntriesRepaired,
         "entry 19 \"\""},
        {"too big for an int", Counting(7, "99999999999"), CountingValues(7),
         ListRead::EntriesRepaired, "entry 7"},
        {"a decimal", Counting(5, "5.5"), CountingValues(5), ListRead::EntriesRepaired, "entry 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const data::NumberList list = ProfileEncoding::ParseNumberList(c.text, "strMaterial");
        EXPECT_EQ(list.values, c.values);
        EXPECT_EQ(list.read, c.read);
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(ProfileEncodingTest, NumberListsAreWrittenAsTwentyDecimalsJoinedByCommas) {
    EXPECT_EQ(ProfileEncoding::ZeroList(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    std::array<int, 20> hell{};
    hell[2] = 55;
    EXPECT_EQ(ProfileEncoding::FormatNumberList(hell), "0,0,55,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(ProfileEncoding::FormatNumberList(CountingValues()), Counting());
    // A repaired list saved back reads as it was repaired, without complaint.
    const data::NumberList repaired =
        ProfileEncoding::ParseNumberList(Counting(3, "x"), "strShopData");
    log.Clear();
    const data::NumberList again = ProfileEncoding::ParseNumberList(
        ProfileEncoding::FormatNumberList(repaired.values), "strShopData");
    EXPECT_EQ(again.values, repaired.values);
    EXPECT_EQ(again.read, ListRead::Intact);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProfileEncodingTest, OwnedSkinsOfTwentyCharactersOrMoreStayAndShorterOnesTakeTheDefault) {
    struct Case {
        std::string text;
        std::string read;
        bool replaced;
        bool logged;
    };
    const std::string owned = "11000000000000000001";
    const Case cases[] = {
        {owned, owned, false, false},
        {"00000000000000000000", "00000000000000000000", false, false},
        {"", "10000000000000000000", true, false},
        {"1100000000000000000", "10000000000000000000", true, true},
        {owned + "1", owned + "1", false, false},
        {"1100000000000000000x", "1100000000000000000x", false, false},
        {"11100000000000000002", "11100000000000000002", false, false},
        {"11000000000 00000001", "11000000000 00000001", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        const data::OwnedSkins skins = ProfileEncoding::ParseOwnedSkins(c.text);
        EXPECT_EQ(skins.text, c.read);
        EXPECT_EQ(skins.replaced, c.replaced);
        EXPECT_EQ(log.Contains("[Profile] strSkin \"" + c.text + "\" is shorter than 20"),
                  c.logged);
    }
}

TEST_F(ProfileEncodingTest, ListIndexOutsideTheTwentyEntriesIsRefusedAndLogged) {
    for (const auto& [index, inside] :
         std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {19, true}, {20, false}}) {
        SCOPED_TRACE(index);
        log.Clear();
        EXPECT_EQ(ProfileEncoding::IsListIndex(index), inside);
        EXPECT_EQ(ProfileEncoding::CheckListIndex(index, "setHellData"), inside);
        EXPECT_EQ(
            log.Contains("setHellData: index " + std::to_string(index) + " outside 0..19, ignored"),
            !inside);
    }
}

TEST_F(ProfileEncodingTest, StampsOfALocalTimeAcrossMidnight) {
    struct Case {
        DateTime time;
        const char* launch;
        const char* timer;
    };
    const DateTime lastSecond(2026, 12, 31, 23, 59, 59, engine::DateTimeKind::Local);
    const Case cases[] = {
        {DateTime(2024, 5, 3, 10, 7, 5), "2024#5#3#7#5", "2024-05-03   10:07:05"},
        {lastSecond, "2026#12#31#59#59", "2026-12-31   23:59:59"},
        {lastSecond.AddSeconds(1), "2027#1#1#0#0", "2027-01-01   00:00:00"},
        {DateTime(2024, 2, 29, 9, 0, 30), "2024#2#29#0#30", "2024-02-29   09:00:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        EXPECT_EQ(ProfileEncoding::LaunchStamp(c.time), c.launch);
        EXPECT_EQ(ProfileEncoding::TimerStamp(c.time), c.timer);
        const std::optional<DateTime> back = ProfileEncoding::ParseTimerStamp(c.timer);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.time);
    }
}

TEST_F(ProfileEncodingTest, SameLaunchDayComparesYearMonthAndDayOfAFullStamp) {
    const DateTime now(2026, 3, 7, 0, 0, 0);
    struct Case {
        const char* saved;
        bool same;
    };
    const Case cases[] = {
        {"2026#3#7#59#59", true},  {"2026#3#7#0#0", true},
        {"2026#3#6#59#59", false},                         // a second before midnight
        {"2025#3#7#0#0", false},   {"2026#3#7#0", false},  // four parts
        {"2026#03#07#0#0", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(ProfileEncoding::IsSameLaunchDay(c.saved, now), c.same);
    }
    EXPECT_FALSE(
        ProfileEncoding::IsSameLaunchDay(ProfileEncoding::LaunchStamp(now.AddSeconds(-1)), now));
}

TEST_F(ProfileEncodingTest, TimerStampsThatAreNotOneReadAsUnset) {
    struct Case {
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {"null", false},
        {"", false},
        {"2024-05-03 10:07:05", true},  // one space
        {"2024-05-03   10:07", true},
        {"2024-5-3   10:07:05", true},
        {"2024-02-30   10:07:05", true},
        {"2023-02-29   10:07:05", true},
        {"2024-13-01   10:07:05", true},
        {"2024-05-03   24:00:00", true},
        {"2024-05-03   10:60:00", true},
        {"0000-05-03   10:07:05", true},
        {"2024-05-03   10:07:05 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        EXPECT_FALSE(ProfileEncoding::ParseTimerStamp(c.text).has_value());
        EXPECT_EQ(log.Contains("is not a time stamp"), c.logged);
    }
}

TEST_F(ProfileEncodingTest, OfferStampsAreMonthDayYearAndOnlyExactOnesRead) {
    const DateTime time(2024, 2, 29, 7, 5, 9, engine::DateTimeKind::Local);
    EXPECT_EQ(ProfileEncoding::OfferStamp(time), "02/29/2024 07:05:09");
    EXPECT_EQ(ProfileEncoding::ParseOfferStamp("02/29/2024 07:05:09"), time);
    struct Case {
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {"", false},
        {"2/29/2024 07:05:09", true},   // unpadded
        {"29/02/2024 07:05:09", true},  // day first
        {"02/30/2024 07:05:09", true},  // no such day
        {"02/29/2023 07:05:09", true},  // not a leap year
        {"02/29/2024 24:00:00", true},
        {"02/29/2024 7:05:09 PM", true},  // a culture's own form
        {"2024-02-29   07:05:09", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        EXPECT_FALSE(ProfileEncoding::ParseOfferStamp(c.text).has_value());
        EXPECT_EQ(log.Contains("is not an offer stamp"), c.logged);
    }
}

}  // namespace
