#include <gtest/gtest.h>

#include <sstream>

#include "app/player_options.h"

namespace {

TEST(StandInFlag, TakesValidSettingsAndRefusesOthersWithAClearMessage) {
    // The flag takes its value from the next argument or after an equals sign. Only that first
    // equals sign splits the argument, so the second entry keeps its own.
    const auto ok = app::ParseOptions(
        {"--stand-in", "mediation.fill=0", "--stand-in=android.interfaces=lo,eth0,tun0"});
    ASSERT_EQ(ok.error, "");
    ASSERT_EQ(ok.options.standIns.size(), 2u);
    EXPECT_EQ(ok.options.standIns[1], "android.interfaces=lo,eth0,tun0");

    struct Case {
        const char* value;
        const char* fragment;
    };
    for (const Case& c : {Case{"mediation.fill", "NAME=VALUE"},
                          Case{"mediation.fill=lots", "mediation.fill needs a share from 0 to 1"},
                          Case{"mediation.consent=maybe", "unknown|applies|does_not_apply"},
                          Case{"nobody.knows=1", "no stand-in setting"}}) {
        const auto bad = app::ParseOptions({"--stand-in", c.value});
        EXPECT_NE(bad.error.find(c.fragment), std::string::npos) << bad.error;
    }
}

TEST(StandInFlag, HelpListsEverySettingWithItsDefault) {
    std::ostringstream help;
    app::PrintHelp(help);
    EXPECT_NE(help.str().find("--stand-in NAME=VALUE"), std::string::npos);
    EXPECT_NE(help.str().find("mediation.consent=does_not_apply"), std::string::npos);
    EXPECT_NE(help.str().find("firebase.remote_config="), std::string::npos);
}

}  // namespace
