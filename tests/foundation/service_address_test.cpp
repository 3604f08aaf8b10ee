// The text helpers of the service layer's server exchanges.
#include <gtest/gtest.h>

#include <string>

#include "foundation/service_address.h"

namespace {

TEST(ServerBase, HttpsOrLocalHttpOnly) {
    const struct {
        const char* base;
        bool allowed;
    } cases[] = {
        {"https://consent.spindrop.example", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.0.0.1", true},
        {"http://127.0.0.1.attacker.example", false},
        {"http://consent.spindrop.example", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::IsAllowedServerBase(c.base), c.allowed) << c.base;
}

TEST(BodyForLog, LongBodiesAreCutWithTheirSize) {
    EXPECT_EQ(foundation::BodyForLog("short"), "short");
    // A body of exactly the limit stays whole; cutting begins one byte later.
    const std::string exact(foundation::kLoggedBodyLimit, 'x');
    EXPECT_EQ(foundation::BodyForLog(exact), exact);
    const std::string logged = foundation::BodyForLog(std::string(5000, 'y'));
    // The suffix gives the size of the full body, not of the part removed.
    EXPECT_EQ(logged, std::string(foundation::kLoggedBodyLimit, 'y') + "... (5000 bytes)");
}

}  // namespace
