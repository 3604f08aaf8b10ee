// Percent-encoding of query values and the store's details page of a package.
#include <gtest/gtest.h>

#include <string>

#include "foundation/store_link.h"
#include "spindrop/build_settings.h"

namespace {

// Encoding goes byte by byte, so a two-byte UTF-8 letter becomes two escapes. The percent sign is
// escaped as well, and a space becomes %20 rather than a plus.
TEST(PercentEncode, KeepsUnreservedAndEncodesEverythingElse) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"5f0c2a9e-7b41-4d1e", "5f0c2a9e-7b41-4d1e"},
        {"com.spindrop.game_x~", "com.spindrop.game_x~"},
        {"a&b=c d", "a%26b%3Dc%20d"},
        {"100%+/?#", "100%25%2B%2F%3F%23"},
        {"\xc3\xa9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::PercentEncode(c.in), c.out) << c.in;
}

TEST(StoreAppLink, DetailsPageOfTheEncodedPackageOnTheStoreHost) {
    // Dots are unreserved, so an ordinary package name appears unchanged.
    EXPECT_EQ(
        foundation::StoreAppLink("com.spindrop.game"),
        std::string(spindrop::build::kStoreHost) + "/store/apps/details?id=com.spindrop.game");
    // Left raw, the ampersand would end the id parameter after "a b".
    EXPECT_EQ(foundation::StoreAppLink("a b&c"),
              std::string(spindrop::build::kStoreHost) + "/store/apps/details?id=a%20b%26c");
}

}  // namespace
