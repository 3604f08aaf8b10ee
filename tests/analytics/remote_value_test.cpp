/*
 * Checks how one stored text reads as each supported type, and which default answers when it
 * cannot be read. Texts are put in through AddDefault and read back with GetValue, without running
 * a frame or a fetch. Two defaults are in play: the one registered for a key, and the one passed
 * with the read.
 */
#include <gtest/gtest.h>

#include <optional>

#include "remote_config_fixture.h"

namespace spindrop::test {
namespace {

using analytics::FirebaseRemoteConfigController;

class RemoteValueTest : public RemoteConfigTest {
protected:
    FirebaseRemoteConfigController& Controller() {
        return *FirebaseRemoteConfigController::instance();
    }
};

// Expected readings of one remote text; nullopt: the reader's default answers.
struct Reading {
    const char* text;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
    int asInt;
    float asFloat;
};

// The strict types, int64, double and bool, give the read default for a text they cannot parse,
// while int and float give 0. "1,5" shows the split: double refuses it, float reads 1.5 and int
// gives 0. "2147483648" is one above the largest int, so int gives 0 while int64 holds it.
TEST_F(RemoteValueTest, EachTypeReadsAKnownTextByItsOwnRule) {
    const Reading table[] = {
        {"90", 90, 90.0, std::nullopt, 90, 90.0f},
        {"abc", std::nullopt, std::nullopt, std::nullopt, 0, 0.0f},
        {"1,5", std::nullopt, std::nullopt, std::nullopt, 0, 1.5f},
        {" 2e3 ", std::nullopt, 2000.0, std::nullopt, 0, 2000.0f},
        {"", std::nullopt, std::nullopt, false, 0, 0.0f},
        {"YES", std::nullopt, std::nullopt, true, 0, 0.0f},
        {"maybe", std::nullopt, std::nullopt, std::nullopt, 0, 0.0f},
        {"2147483648", 2147483648LL, 2147483648.0, std::nullopt, 0, 2147483648.0f},
        {" -12 ", -12, -12.0, std::nullopt, -12, -12.0f},
    };
    auto& controller = Controller();
    for (const Reading& row : table) {
        SCOPED_TRACE(std::string("text '") + row.text + "'");
        // Each row needs its own key, because the first default registered for a key stays.
        const std::string key = std::string("key ") + row.text;
        controller.AddDefault(key, std::string(row.text));
        EXPECT_EQ(controller.GetValue<std::string>(key, "default"), row.text);
        EXPECT_EQ(controller.GetValue<int64_t>(key, -7), row.asLong.value_or(-7));
        EXPECT_EQ(controller.GetValue<double>(key, -7.5), row.asDouble.value_or(-7.5));
        // Trying both defaults tells a parsed value from a fallback: "maybe" follows the default,
        // while the empty text reads false both times.
        for (const bool defValue : {false, true})
            EXPECT_EQ(controller.GetValue<bool>(key, defValue), row.asBool.value_or(defValue));
        EXPECT_EQ(controller.GetValue<int>(key, 7), row.asInt);
        EXPECT_FLOAT_EQ(controller.GetValue<float>(key, 7.0f), row.asFloat);
    }
}

// Without any stored text even int and float return the read default, unlike for a text they
// cannot parse, where they give 0.
TEST_F(RemoteValueTest, UnknownKeyAnswersTheReadDefaultForEveryType) {
    auto& controller = Controller();
    EXPECT_EQ(controller.GetValue<std::string>("missing", "fallback"), "fallback");
    EXPECT_EQ(controller.GetValue<int64_t>("missing", 5), 5);
    EXPECT_EQ(controller.GetValue<double>("missing", 0.25), 0.25);
    EXPECT_TRUE(controller.GetValue<bool>("missing", true));
    EXPECT_EQ(controller.GetValue<int>("missing", 999999), 999999);
    EXPECT_FLOAT_EQ(controller.GetValue<float>("missing", 0.04f), 0.04f);
}

TEST_F(RemoteValueTest, BadTextForAStrictTypeIsLoggedWithKeyAndText) {
    auto& controller = Controller();
    controller.AddDefault("difficulty_mod", std::string("maybe"));
    EXPECT_FALSE(controller.GetValue<bool>("difficulty_mod", false));
    EXPECT_TRUE(
        log.Contains("### [FirebaseRemote]: GetValue difficulty_mod: ConfigValue 'maybe' "
                     "is not a boolean value"));
    controller.AddDefault("count", std::string("12x"));
    // The leading digits are not enough: a strict read needs the whole text to be a number, so the
    // result is 3 and not 12.
    EXPECT_EQ(controller.GetValue<int64_t>("count", 3), 3);
    EXPECT_TRUE(log.Contains("GetValue count: ConfigValue '12x'"));
}

TEST_F(RemoteValueTest, RegisteredDefaultAnswersBeforeAnyFetch) {
    auto& controller = Controller();
    controller.AddDefault("rate_review_delay", std::string("90"));
    EXPECT_EQ(controller.GetValue<int>("rate_review_delay", 0), 90);
    EXPECT_FALSE(controller.isUpdated());
}

TEST_F(RemoteValueTest, FirstRegisteredDefaultStaysAndTextsStayTexts) {
    auto& controller = Controller();
    controller.AddDefault("rate_review_show_percentage", "100");
    controller.AddDefault("rate_review_show_percentage", "5");
    EXPECT_EQ(controller.GetValue<std::string>("rate_review_show_percentage", ""), "100");
    controller.AddDefault(FirebaseRemoteConfigController::KEY_IS_PART_OF_BONUS_EXPERIMENT, false);
    // A bool is stored as the text "false", so it can be read as a string as well as a bool.
    EXPECT_EQ(controller.GetValue<std::string>("isPartOfBonusExperiment", "?"), "false");
    // The read default is true, so false can only come from the registered value.
    EXPECT_FALSE(controller.GetValue<bool>("isPartOfBonusExperiment", true));
}

}  // namespace
}  // namespace spindrop::test
