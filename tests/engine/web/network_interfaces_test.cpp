/*
 * Tests how a list of network interfaces is turned into a reachability value, and how the
 * application obtains that value. The pure function ReachabilityOf is checked with made-up lists,
 * the system list is checked for a loopback entry, and the fixture at the end installs a source
 * that the application queries.
 */
#include "engine/web/network_interfaces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/engine_fixture.h"

namespace {

using engine::NetworkInterface;
using engine::NetworkReachability;

TEST(NetworkInterfaces, TheSystemListHasTheLoopback) {
    const auto list = engine::SystemNetworkInterfaces();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                            [](const NetworkInterface& i) { return i.loopback && i.up; }));
}

TEST(NetworkInterfaces, ReachableOnlyThroughAnInterfaceThatIsUpWithAnAddress) {
    struct Case {
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    // The third value is whether the interface is up, the fourth whether it is the loopback.
    const NetworkInterface lo{"lo", "127.0.0.1", true, true};
    // Loopback alone does not count, nor does an interface lacking an address or one that is down.
    // A link-local IPv6 address such as fe80::1 is enough.
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{lo}, NetworkReachability::NotReachable},
        {{lo, {"eth0", "", true, false}}, NetworkReachability::NotReachable},
        {{lo, {"eth0", "10.0.0.2", false, false}}, NetworkReachability::NotReachable},
        {{lo, {"wlan0", "10.0.0.2", true, false}}, NetworkReachability::ReachableViaLocalArea},
        {{{"tun0", "fe80::1", true, false}}, NetworkReachability::ReachableViaLocalArea},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ReachabilityOf(c.interfaces), c.expected) << c.interfaces.size();
    }
}

class ReachabilityTest : public spindrop::test::EngineTest {
protected:
    // The installed source refers to a local variable of the test body, so it is removed here
    // before the engine's own teardown runs.
    void TearDown() override {
        engine::Application::SetReachabilityProvider(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(ReachabilityTest, TheApplicationAsksTheInstalledSource) {
    std::vector<NetworkInterface> current = {{"lo", "127.0.0.1", true, true}};
    // The list is captured by reference, so the interface pushed below is seen by the next query
    // without installing again.
    engine::InstallReachability([&] { return current; });
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    current.push_back({"eth0", "192.168.1.4", true, false});
    EXPECT_EQ(engine::Application::internetReachability(),
              NetworkReachability::ReachableViaLocalArea);
}

}  // namespace
