/*
 * Feeds one table of texts through the remote config and compares how each reader takes them: the
 * cap, delay and break timing rules, and the plain GetValue calls. Table() gives the texts,
 * JsonOf() turns them into remote values under keys c0, c1 and so on, and the test walks the table
 * by the same index. The rules keep their local value when a text is refused and log that;
 * GetValue gives 0 instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_networks_manager_cap.h"
#include "ads/loading_screen_popup.h"
#include "ads/remote_interval.h"
#include "ads_fixture.h"
#include "analytics/firebase_remote_config_controller.h"

namespace {

using ads::AdNetworksManagerCap;
using analytics::FirebaseRemoteConfigController;

constexpr float kLocalDelay = 60;
constexpr float kLocalTiming = 2.5f;

// One remote text and what each reader makes of it; nullopt: the rule's local value.
struct Row {
    const char* label;
    std::optional<std::string> text;  // nullopt: the key is absent
    // Whole numbers only: "1e2" and "1,5" are refused here though both pass as seconds.
    std::optional<int> cap;
    std::optional<float> seconds;  // a delay and an ad-break timing
    // The default 7 comes back only for the absent key; text that cannot be read gives 0.
    int asInt;                     // GetValue<int>(key, 7)
    float asFloat;                 // GetValue<float>(key, 7.5)
};

// The last row is a number too large for int and float, and is refused rather than clamped.
std::vector<Row> Table() {
    return {
        {"absent", std::nullopt, std::nullopt, std::nullopt, 7, 7.5f},
        {"empty", "", std::nullopt, std::nullopt, 0, 0},
        {"letters", "abc", std::nullopt, std::nullopt, 0, 0},
        {"hexadecimal", "0x1E", std::nullopt, std::nullopt, 0, 0},
        {"unit suffix", "30s", std::nullopt, std::nullopt, 0, 0},
        {"spaces", " 30 ", 30, 30.0f, 30, 30},
        {"exponent", "1e2", std::nullopt, 100.0f, 0, 100},
        {"comma", "1,5", std::nullopt, 1.5f, 0, 1.5f},
        {"negative", "-5", -5, -5.0f, -5, -5},
        {"1000 digits", std::string(1000, '9'), std::nullopt, std::nullopt, 0, 0},
    };
}

std::string JsonOf(const std::vector<Row>& table) {
    std::string json = "{";
    for (size_t i = 0; i < table.size(); ++i) {
        // An absent key is left out altogether, so that its row falls back without a refusal in
        // the log.
        if (!table[i].text)
            continue;
        const std::string key = "c" + std::to_string(i);
        // The text goes in unescaped, so a row must not hold a quote or a backslash.
        const std::string value = "\"" + *table[i].text + "\"";
        json += "\"adShowCap_" + key + "\": " + value + ", \"" + key + "\": " + value + ", ";
    }
    // Closes the object after the trailing comma that each pair leaves.
    json += "\"end\": \"\"}";
    return json;
}

class RemoteNumberTest : public spindrop::test::AdsTest {
protected:
    // The line of an ad rule that refused the remote text of `key`.
    static std::string Refusal(const std::string& key, const std::string& text,
                               const std::string& local) {
        return "Ads: remote \"" + key + "\" is not a number (\"" + text + "\"), using the local " +
               local;
    }
    // The rule read `key` once and logged the refusal exactly when `refused`.
    void ExpectRead(const std::string& key, bool refused, const std::string& text,
                    const std::string& local) {
        EXPECT_EQ(log.Count("### getvalue " + key), 1) << key;
        EXPECT_EQ(log.Count(Refusal(key, text, local)), refused ? 1 : 0) << key;
        // Catches a refusal logged with some other text or local value, which the exact line above
        // would miss.
        EXPECT_FALSE(!refused && log.Contains("\"" + key + "\" is not a number")) << key;
        // The delay and the timing read the same key, so each count of one needs an empty log.
        log.Clear();
    }
};

TEST_F(RemoteNumberTest, AdRulesAndTheRemoteReaderShareOneGrammar) {
    const std::vector<Row> table = Table();
    FirebaseRemoteConfigController::instance()->_isLog = true;
    RemoteValues(JsonOf(table));
    auto& remote = *FirebaseRemoteConfigController::instance();
    engine::GameObject& holder = engine::GameObject::Create("AdNetworksManagerCap");
    auto& cap = holder.AddComponent<AdNetworksManagerCap>();
    log.Clear();
    for (size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        SCOPED_TRACE(row.label);
        const std::string key = "c" + std::to_string(i);
        const std::string text = row.text.value_or("");
        const bool present = row.text.has_value();

        EXPECT_EQ(cap.GetCapCount(key), row.cap.value_or(AdNetworksManagerCap::CAP_DEFAULT));
        // Refused means present but unreadable: for "30s" the cap falls back to CAP_DEFAULT and
        // the log names 999999 as the local value.
        ExpectRead("adShowCap_" + key, present && !row.cap, text, "999999");

        const ads::RemoteInterval delay("inter_delay", true, key, kLocalDelay);
        EXPECT_FLOAT_EQ(delay.Delay(), row.seconds.value_or(kLocalDelay));
        ExpectRead(key, present && !row.seconds, text, "60");

        const ads::LoadingScreenPopup::AdsLoadingScreenRemoteTiming timing{"break_time",
                                                                           kLocalTiming, true, key};
        EXPECT_FLOAT_EQ(timing.timing(), row.seconds.value_or(kLocalTiming));
        ExpectRead(key, present && !row.seconds, text, "2.5");

        EXPECT_EQ(remote.GetValue<int>(key, 7), row.asInt);
        EXPECT_FLOAT_EQ(remote.GetValue<float>(key, 7.5f), row.asFloat);
        log.Clear();
    }
}

}  // namespace
