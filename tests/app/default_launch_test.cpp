// A default launch of the player: outside the consent region nothing is asked, nothing
// but the one-time repair key is stored, and without a tunnel the gate passes unasked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/player.h"
#include "app/player_options.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

class DefaultLaunch : public EngineTest {};

TEST_F(DefaultLaunch, GrantsConsentUnaskedAndPassesTheGate) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("spindrop-launch-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const app::ParseResult run =
        app::ParseOptions({"--headless", "--frames", "600", "--data-dir", dir.string(),
                           "--stand-in", "android.interfaces=lo,eth0"});
    ASSERT_EQ(run.error, "");
    std::ostringstream out;
    ASSERT_EQ(app::RunPlayer(run.options, out), 0) << out.str();
    EXPECT_TRUE(log.Contains("#GDPR_Consent: ###No need to show consent"));
    EXPECT_TRUE(log.Contains("###VpnCheck: VPN not detected. Continue."));
    EXPECT_FALSE(log.Contains("Request data"));
    EXPECT_FALSE(log.Contains("_OnVpnFoundHandler"));

    const app::ParseResult dump = app::ParseOptions(
        {"--headless", "--frames", "1", "--data-dir", dir.string(), "--dump-prefs"});
    ASSERT_EQ(dump.error, "");
    std::ostringstream prefs;
    ASSERT_EQ(app::RunPlayer(dump.options, prefs), 0);
    EXPECT_NE(prefs.str().find("Z2Rwcl9maXhfYW5sdA\tint\t1"), std::string::npos) << prefs.str();
    EXPECT_EQ(prefs.str().find("_isConsentSaved"), std::string::npos) << prefs.str();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace spindrop::test
