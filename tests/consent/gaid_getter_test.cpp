// The advertising id: the plugin's answers and errors against the consent answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/consent_fixture.h"
#include "consent/gaid_getter.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "platform/local_advertising_id_plugin.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace spindrop::test {
namespace {

using consent::GAIDGetter;

constexpr const char* kGaid = "38400000-8cf0-11bd-b23e-10b96e40000d";

// The plugin has an id to give from the start, but no consent answer exists until a test calls
// StoredConsent.
class GaidGetterTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        Set("adid.gaid", kGaid);
    }

    // A consent manager that replays a stored answer (the SDK says consent applies).
    void StoredConsent(bool ads, bool analytics) {
        Set("mediation.consent", "applies");
        engine::PlayerPrefs::SetInt("_isConsentSaved", 1);
        engine::PlayerPrefs::SetInt("_isAdsEnabledLastTime", ads ? 1 : 0);
        engine::PlayerPrefs::SetInt("_isAnalyticsEnabledLastTime", analytics ? 1 : 0);
        engine::PlayerPrefs::SetInt("Z2Rwcl9maXhfYW5sdA", 1);
        // Added last, so that the setting and the stored preferences are already in place when the
        // manager starts.
        engine::GameObject::Create("GDPRConsent").AddComponent<consent::GDPRConsent>();
    }

    platform::LocalAdvertisingIdPlugin& Plugin() {
        return dynamic_cast<platform::LocalAdvertisingIdPlugin&>(
            platform::Service<platform::IAdvertisingIdPlugin>::Get());
    }
};

TEST_F(GaidGetterTest, AnswersAndErrorsAgainstConsent) {
    // The id comes through only when ads and analytics are both allowed. Any refusal still settles
    // the request, with an empty id. In the last row the plugin fails twice before it answers.
    const struct {
        bool ads, analytics;
        int failures;
        std::string expectedGaid;
    } cases[] = {
        {true, true, 0, kGaid}, {true, false, 0, ""},   {false, true, 0, ""},
        {false, false, 0, ""},  {true, true, 2, kGaid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ads " << c.ads << " analytics " << c.analytics
                                        << " failures " << c.failures);
        // Each row needs a launch of its own, so the fixture is rebuilt inside the loop. The log
        // is cleared too, since the error count below must cover this row alone.
        TearDown();
        SetUp();
        log.Clear();
        Set("adid.gaid_failures", std::to_string(c.failures));
        StoredConsent(c.ads, c.analytics);
        std::vector<std::string> order;
        GAIDGetter::instance();
        GAIDGetter::ExecuteOnGaid([&] { order.push_back("first:" + GAIDGetter::gaid()); });
        GAIDGetter::ExecuteOnAdvertisingId(
            [&](const std::string& id) { order.push_back("second:" + id); });

        Seconds(1);
        EXPECT_EQ(GAIDGetter::isGaidSet(), c.failures == 0);
        Seconds(5.0 * c.failures);
        EXPECT_TRUE(GAIDGetter::isGaidSet());
        EXPECT_EQ(GAIDGetter::gaid(), c.expectedGaid);
        EXPECT_EQ(order, (std::vector<std::string>{"first:" + c.expectedGaid,
                                                   "second:" + c.expectedGaid}));
        EXPECT_EQ(Plugin().gaidCalls(), c.failures + 1);
        EXPECT_EQ(log.Count("Error retrieving gaid"), c.failures);
        EXPECT_TRUE(GAIDGetter::IsAppSetIdSet);
    }
}

TEST_F(GaidGetterTest, WithoutConsentTasksWait) {
    bool ran = false;
    GAIDGetter::instance();
    GAIDGetter::ExecuteOnGaid([&] { ran = true; });
    // Far longer than the plugin's 0.1 s delay, so only the missing consent can be holding the
    // task back.
    Seconds(3);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(GAIDGetter::isGaidSet());
    EXPECT_EQ(GAIDGetter::gaid(), "");
    EXPECT_TRUE(log.Contains("UserIdGetter: _Wait Consent set..."));
    // Later requests do not ask the plugin again while the answer waits for consent.
    GAIDGetter::ExecuteOnGaid([] {});
    EXPECT_EQ(Plugin().gaidCalls(), 1);
}

TEST_F(GaidGetterTest, OneCallForTwoRequestsAndLateTasksRunAtOnce) {
    StoredConsent(true, true);
    // No call to instance() is needed first. The second request finds the first still in progress
    // and joins it instead of asking the plugin again.
    GAIDGetter::ExecuteOnGaid([] {});
    GAIDGetter::ExecuteOnGaid([] {});
    EXPECT_EQ(Plugin().gaidCalls(), 1);
    EXPECT_TRUE(log.Contains("UserIdGetter: Advertising id already set or in progress"));
    Seconds(1);
    ASSERT_TRUE(GAIDGetter::isGaidSet());
    bool ran = false;
    // No frame runs between this call and the check, so the task must have run inside
    // ExecuteOnGaid itself.
    GAIDGetter::ExecuteOnGaid([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Plugin().gaidCalls(), 1);
}

TEST_F(GaidGetterTest, AnswersReachTheRenamedObjectOnly) {
    // The instance number sets this object's name apart from others. Both request lines already
    // show the new name, so the renaming has to come before the requests.
    GAIDGetter* getter = GAIDGetter::instance();
    const std::string name = getter->gameObject().name;
    EXPECT_EQ(name, "GAIDGetter_" + std::to_string(getter->gameObject().GetInstanceID()));
    EXPECT_TRUE(log.Contains("UserIdGetter: Call GetGaid... name: " + name));
    EXPECT_TRUE(log.Contains("UserIdGetter: Call GetAppSetId... name: " + name));
}

TEST_F(GaidGetterTest, IdentifiersStayOutOfTheLog) {
    StoredConsent(true, true);
    GAIDGetter::instance();
    Seconds(1);
    ASSERT_TRUE(GAIDGetter::isGaidSet());
    // The assertion above proves that an id did arrive, so this scan of the whole log is not
    // passing for want of one.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find(kGaid), std::string::npos) << line;
    EXPECT_EQ(GAIDGetter::AppSetId, platform::Settings::Text("adid.app_set_id"));
}

TEST_F(GaidGetterTest, AppSetIdErrorsRetryEveryFiveSeconds) {
    Set("adid.app_set_id_failures", "1");
    GAIDGetter::instance();
    Seconds(1);
    EXPECT_FALSE(GAIDGetter::IsAppSetIdSet);
    EXPECT_TRUE(log.Contains("UserIdGetter: Error: retrieving AppSetId: "));
    // The first error comes at about 0.1 s and the retry is due five seconds later. At 1 + 3.5 =
    // 4.5 s nothing has changed yet; at 5.5 s the retry has been sent and answered.
    Seconds(3.5);
    EXPECT_FALSE(GAIDGetter::IsAppSetIdSet);
    Seconds(1);
    EXPECT_TRUE(GAIDGetter::IsAppSetIdSet);
    EXPECT_EQ(GAIDGetter::AppSetId, platform::Settings::Text("adid.app_set_id"));
}

// IsIdValid is static and looks at the text alone, so this needs no fixture.
TEST(GaidIdValid, EmptyAndAllZeroIdsAreNotValid) {
    // Zeros, dashes and blanks in any of these mixtures do not make an id, while a single 1 at the
    // end of an otherwise zero id does.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"0000 - 0000", false},
        {"   ", false},
        {kGaid, true},
        {"0", false},
        {"00000000-0000-0000-0000-000000000001", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GAIDGetter::IsIdValid(c.id), c.valid) << c.id;
}

}  // namespace
}  // namespace spindrop::test
