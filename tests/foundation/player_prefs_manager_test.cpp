/*
 * Checks the prefixed preference store by writing through PlayerPrefsManager and reading the raw
 * PlayerPrefs, or the reverse, which pins both the key and the stored form. Types the raw store is
 * not given directly are converted: bools become ints, doubles and dates become text.
 * PlayerPrefsManagerCached shares the same keys but also remembers bools, and a remembered value
 * hides later changes to the raw store until the next set or a world reset.
 */
#include "foundation/player_prefs_manager.h"

#include <gtest/gtest.h>

#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "foundation/format_exception.h"
#include "foundation/player_prefs_manager_cached.h"
#include "support/engine_fixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using foundation::PlayerPrefsManager;
using foundation::PlayerPrefsManagerCached;

class PlayerPrefsManagerTest : public spindrop::test::EngineTest {};

TEST_F(PlayerPrefsManagerTest, StoresEveryTypeUnderTheDoublyUnderscoredKey) {
    PlayerPrefsManager::SetString("adnmc_keys", "a;b");
    PlayerPrefsManager::SetInt("count", 3);
    PlayerPrefsManager::SetFloat("ratio", 0.5f);
    PlayerPrefsManager::SetBool("flag", true);
    PlayerPrefsManager::SetDouble("revenue", 0.1);

    // The reported prefix is one underscore although the raw keys carry two, so "count" is found
    // under "__count".
    EXPECT_EQ(PlayerPrefsManager::prefix(), "_");
    EXPECT_EQ(PlayerPrefs::GetString("__adnmc_keys"), "a;b");
    EXPECT_EQ(PlayerPrefs::GetInt("__count"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("__ratio"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("__flag"), 1);
    // The double is kept as text, and 0.1 must come out in that short form rather than as a long
    // expansion.
    EXPECT_EQ(PlayerPrefs::GetString("__revenue"), "0.1");
    EXPECT_FALSE(PlayerPrefs::HasKey("adnmc_keys"));

    EXPECT_EQ(PlayerPrefsManager::GetString("adnmc_keys"), "a;b");
    EXPECT_EQ(PlayerPrefsManager::GetInt("count", 9), 3);
    EXPECT_EQ(PlayerPrefsManager::GetInt("absent", 9), 9);
    EXPECT_TRUE(PlayerPrefsManager::HasKey("count"));
    PlayerPrefsManager::DeleteKey("count");
    EXPECT_FALSE(PlayerPrefs::HasKey("__count"));
}

TEST_F(PlayerPrefsManagerTest, BoolsReadTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The default passed is true, so the false results for 0, 2 and -1 come from comparing the
    // stored int with 1 and not from the fallback.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        PlayerPrefs::SetInt("__b", c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetBool("b", true), c.expected) << c.stored;
    }
    EXPECT_TRUE(PlayerPrefsManager::GetBool("absent", true));
    EXPECT_FALSE(PlayerPrefsManager::GetBool("absent", false));
}

TEST_F(PlayerPrefsManagerTest, DoublesRoundTripAndUnreadableTextGivesTheDefault) {
    // Compared for exact equality. A value such as 1.0 / 3.0 needs up to 17 significant digits to
    // come back unchanged, so shorter text would fail here.
    for (double value : {0.0, -1.25, 1.0 / 3.0, 1e300, 123456789.125}) {
        PlayerPrefsManager::SetDouble("d", value);
        EXPECT_EQ(PlayerPrefsManager::GetDouble("d", 7.0), value);
    }
    PlayerPrefs::SetString("__d", " +2.5 ");
    EXPECT_EQ(PlayerPrefsManager::GetDouble("d", 7.0), 2.5);
    // The whole text has to parse: "1,5" must not be read as 1, nor "2.5x" as 2.5.
    for (const char* broken : {"", "1,5", "abc", "2.5x"}) {
        PlayerPrefs::SetString("__d", broken);
        EXPECT_EQ(PlayerPrefsManager::GetDouble("d", 7.0), 7.0) << broken;
    }
    EXPECT_EQ(PlayerPrefsManager::GetDouble("absent", 4.5), 4.5);
}

TEST_F(PlayerPrefsManagerTest, DateTimesRoundTripUnderTheDtSuffix) {
    const DateTime stamp(2026, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc);
    // The constructor stops at whole seconds, so ticks are added to catch a stored form that loses
    // the fraction.
    PlayerPrefsManager::SetDateTime("adnmc_time", stamp.AddTicks(1234567));

    EXPECT_EQ(PlayerPrefs::GetString("__adnmc_time_dt"), std::to_string(stamp.Ticks() + 1234567));
    const DateTime read = PlayerPrefsManager::GetDateTime("adnmc_time");
    EXPECT_EQ(read.Ticks(), stamp.Ticks() + 1234567);
    // Only the tick count is stored, so the Utc kind is lost on the way back.
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Unspecified);
}

TEST_F(PlayerPrefsManagerTest, MissingDateTimesGiveTheDefaultOrTheCurrentTime) {
    const DateTime fallback(2020, 1, 1);
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("never", fallback), fallback);
    // This holds only while the clock stands still between the two calls.
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("never"), engine::DateTime::UtcNow());
}

TEST_F(PlayerPrefsManagerTest, AStoredDateTimeThatIsNoTickCountRaises) {
    // Unlike doubles, a present but unreadable date throws instead of falling back. "-5" is an
    // integer but below the tick range, and the last text is too large for 64 bits.
    for (const char* broken : {"", "12.5", "yesterday", "-5", "99999999999999999999"}) {
        PlayerPrefs::SetString("__t_dt", broken);
        EXPECT_THROW(PlayerPrefsManager::GetDateTime("t"), foundation::FormatException) << broken;
    }
}

TEST_F(PlayerPrefsManagerTest, DeleteAllLeavesEveryKey) {
    PlayerPrefsManager::SetInt("kept", 1);
    PlayerPrefs::SetInt("game_key", 2);
    PlayerPrefsManager::DeleteAll();
    PlayerPrefsManagerCached::DeleteAll();
    EXPECT_TRUE(PlayerPrefsManager::HasKey("kept"));
    EXPECT_TRUE(PlayerPrefs::HasKey("game_key"));
}

TEST_F(PlayerPrefsManagerTest, CachedBoolOutlivesADeletedKeyUntilTheNextSet) {
    // Reading an absent key caches the default without writing it to the store.
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("shown", true));
    EXPECT_FALSE(PlayerPrefs::HasKey("__shown"));

    PlayerPrefs::SetInt("__shown", 0);
    PlayerPrefsManagerCached::DeleteKey("shown");
    // The cached true outlasts both the raw 0 and DeleteKey, so the default passed here is
    // ignored.
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("shown", false));

    PlayerPrefsManagerCached::SetBool("shown", false);
    EXPECT_EQ(PlayerPrefs::GetInt("__shown", -1), 0);
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("shown", true));
}

TEST_F(PlayerPrefsManagerTest, CachedIntsShareThePrefixedStoreAndResetClearsTheCache) {
    PlayerPrefsManagerCached::SetInt("shows", 4);
    EXPECT_EQ(PlayerPrefsManager::GetInt("shows"), 4);
    EXPECT_EQ(PlayerPrefsManagerCached::GetInt("shows"), 4);

    PlayerPrefs::SetInt("__flag", 2);
    // The false derived from 2 is now cached; without the reset below, the raw 1 would stay
    // unseen.
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("flag", true));
    engine::World::Get().Reset();
    PlayerPrefs::SetInt("__flag", 1);
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("flag", false));
}

}  // namespace
