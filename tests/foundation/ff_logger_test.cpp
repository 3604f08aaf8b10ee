/*
 * Tests a logger whose output is governed by two switches in a settings resource: one for logging
 * at all, one for sensitive lines. The settings are looked up among the resources and count as
 * found when exactly one exists; otherwise both switches act as off and the failed search is
 * reported through Debug. Written lines go to the engine log, so the tests read that for output
 * and Debug's list for the complaints.
 */
#include "foundation/ff_logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/resources.h"
#include "foundation/debug.h"
#include "foundation/ff_logger_settings.h"
#include "support/engine_fixture.h"

namespace {

using foundation::FFLogger;
using foundation::FFLoggerSettings;

class FFLoggerTest : public spindrop::test::EngineTest {
protected:
    static FFLoggerSettings& AddSettings(bool isLog, bool isLogSensitiveData) {
        auto settings = std::make_unique<FFLoggerSettings>();
        settings->isLog = isLog;
        settings->isLogSensitiveData = isLogSensitiveData;
        // The resources take ownership, so the returned reference is valid until they are cleared.
        return engine::Resources::Add("FFLoggerSettings", std::move(settings));
    }

    // Counts exact matches in Debug's list, which holds only eleven lines, so a test must not
    // produce more than that before counting.
    static long Kept(const std::string& line) {
        const auto lines = foundation::Debug::logList();
        return std::count(lines.begin(), lines.end(), line);
    }
};

TEST_F(FFLoggerTest, WithoutSettingsOnlyForcedLinesAreWrittenAndEachCallReportsIt) {
    FFLogger::Log("quiet");
    EXPECT_FALSE(log.Contains("quiet"));
    // One search per switch read: an unforced line stops after the first switch.
    EXPECT_EQ(Kept("[Error] Found NO FFLoggerSettings !!!"), 1);
    EXPECT_EQ(Kept("[Error] Not found FFLoggerSettings !!!"), 1);

    // The arguments after the text are sensitive and forced, in that order.
    FFLogger::Log("forced line", false, true);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"###forced line"});
    // The forced line gets past the first switch and reads the second as well: two more searches
    // on top of the first one make 3.
    EXPECT_EQ(Kept("[Error] Found NO FFLoggerSettings !!!"), 3);

    // Forcing overrides the general switch but not the one for sensitive data, which is off
    // without settings.
    FFLogger::Log("forced secret", true, true);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(FFLoggerTest, SettingsDecideWhichLinesAreWritten) {
    struct Case {
        bool isLog, isLogSensitiveData, sensitive, forced;
        const char* expected;  // nullptr: nothing written
    };
    // A line is written when (isLog or forced) and (not sensitive or isLogSensitiveData). The
    // sixth case, for example, has logging off but is forced, and its sensitive text is allowed,
    // so it appears with the "[!]" mark.
    const Case cases[] = {
        {true, false, false, false, "###line"},  {false, false, false, false, nullptr},
        {false, false, false, true, "###line"},  {true, false, true, false, nullptr},
        {true, true, true, false, "###[!]line"}, {false, true, true, true, "###[!]line"},
        {false, true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        // Without clearing, the second case would leave two settings behind and the search would
        // fail.
        engine::Resources::Clear();
        AddSettings(c.isLog, c.isLogSensitiveData);
        log.Clear();
        FFLogger::Log("line", c.sensitive, c.forced);
        const std::vector<std::string> expected =
            c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(log.lines(), expected)
            << c.isLog << c.isLogSensitiveData << c.sensitive << c.forced;
    }
}

TEST_F(FFLoggerTest, SettingsAreSearchedUntilExactlyOneIsFound) {
    AddSettings(true, false);
    AddSettings(true, false);
    // Two candidates are treated like none: the result is null, and both the specific and the
    // general error are reported.
    EXPECT_EQ(FFLoggerSettings::instance(), nullptr);
    EXPECT_EQ(Kept("[Error] Found more than 1 FFLoggerSettings !!!"), 1);
    EXPECT_EQ(Kept("[Error] Not found FFLoggerSettings !!!"), 1);

    // The failed search is not remembered, so a later call succeeds once a single settings object
    // is left.
    engine::Resources::Clear();
    FFLoggerSettings& only = AddSettings(true, false);
    EXPECT_EQ(FFLoggerSettings::instance(), &only);
    EXPECT_TRUE(FFLoggerSettings::IsLog());
    foundation::FFDebug::Log("shortcut");
    EXPECT_TRUE(log.Contains("###shortcut"));
}

}  // namespace
