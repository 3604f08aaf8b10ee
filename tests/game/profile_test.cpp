// The saved profile on the manual clock: the start-up load, launch days, the wallet path,
// list writes and their guards, bad saved values, and a restart over the SQLite store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "game/base.h"
#include "game/mc.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;

// The saved form of an untouched list: twenty entries joined by commas. The shop, hell and
// material strings are all compared with it.
const std::string kZeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// The load runs as the component wakes, so a test must put its saved values into PlayerPrefs
// before it calls Launch. Values written afterwards reach the statics only through the setters.
class Profile : public EngineTest {
protected:
    // A game manager wakes and loads the profile, as at start-up.
    Base& Launch() {
        engine::GameObject& holder = engine::GameObject::Create("Base");
        return holder.AddComponent<Base>();
    }
    void Relaunch() {
        // The reset puts the statics back to their first values but leaves PlayerPrefs alone, so
        // the next launch can learn the old state only from the store.
        engine::World::Get().Reset();
        Launch();
    }
};

TEST_F(Profile, FirstLaunchWritesTheDefaults) {
    Launch();
    EXPECT_EQ(Base::loginDays, 1);
    EXPECT_FALSE(Base::firstTime.empty());
    EXPECT_EQ(PlayerPrefs::GetString("firstTime"), PlayerPrefs::GetString("lastTime"));
    EXPECT_EQ(PlayerPrefs::GetString("firstTime"), "2026#1#31#0#0");
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn"), 1);
    EXPECT_EQ(Base::currentTickets, 3);
    EXPECT_EQ(PlayerPrefs::GetString("strShopData"), kZeros);
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), kZeros);
    // A first launch saves firstTime and lastTime but no startTime.
    EXPECT_FALSE(PlayerPrefs::HasKey("startTime"));
}

TEST_F(Profile, TheResetSwitchErasesTheStoreBeforeTheLoad) {
    PlayerPrefs::SetInt("currentLevel", 7);
    PlayerPrefs::SetInt("currentCoin", 40);
    PlayerPrefs::SetString("firstTime", "2025#1#1#0#0");
    PlayerPrefs::SetString("lastTime", "2025#1#1#0#0");
    PlayerPrefs::SetInt("loginDays", 9);
    engine::GameObject& holder = engine::GameObject::Create("Base");
    // On an active object AddComponent would wake the component, and the load would be over before
    // reset could be set. Here the load waits for SetActive(true).
    holder.SetActive(false);  // set in the scene before it wakes
    Base& base = holder.AddComponent<Base>();
    base.reset = true;
    holder.SetActive(true);
    // The switch clears itself once used, so one setting erases one time.
    EXPECT_FALSE(base.reset);
    EXPECT_EQ(Base::currentLevel, 0);
    EXPECT_EQ(Base::currentCoin, 0);
    // Level 0 is only the value read for an absent key; the load does not write it back.
    EXPECT_FALSE(PlayerPrefs::HasKey("currentLevel"));
    EXPECT_EQ(Base::loginDays, 1) << "a first launch again";
    EXPECT_EQ(PlayerPrefs::GetString("firstTime"), "2026#1#31#0#0");
}

TEST_F(Profile, ALaunchOnAnotherCalendarDayCountsOneMoreDay) {
    struct Case {
        const char* lastTime;
        engine::DateTime now;
        int days;
    };
    using engine::DateTime;
    // Only the calendar date counts, not the time passed. Half past six on the same day keeps 4,
    // while midnight of the next day gives 5. A gap of six weeks still adds one day, and so does a
    // clock that went back from 5 to 1 February. The last stamp has four parts instead of five and
    // counts as another day although its date matches.
    const Case cases[] = {
        {"2026#1#31#0#0", DateTime(2026, 1, 31, 18, 30, 0, engine::DateTimeKind::Utc), 4},
        {"2026#1#31#0#0", DateTime(2026, 2, 1, 9, 0, 0, engine::DateTimeKind::Utc), 5},
        {"2026#1#31#0#0", DateTime(2026, 3, 15, 9, 0, 0, engine::DateTimeKind::Utc), 5},
        {"2026#1#31#59#59", DateTime(2026, 2, 1, 0, 0, 0, engine::DateTimeKind::Utc), 5},
        {"2026#2#5#0#0", DateTime(2026, 2, 1, 9, 0, 0, engine::DateTimeKind::Utc), 5},
        {"2026#1#31#7", DateTime(2026, 1, 31, 18, 0, 0, engine::DateTimeKind::Utc), 5},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        // With these three keys saved the launch is a later one; without them loginDays would
        // start at 1 again.
        PlayerPrefs::SetString("firstTime", "2026#1#1#0#0");
        PlayerPrefs::SetString("lastTime", c.lastTime);
        PlayerPrefs::SetInt("loginDays", 4);
        // The time must be set before Relaunch, because the load compares it with lastTime and
        // then stamps it. It outlasts the world reset.
        engine::Clock::SetManual(c.now);
        Relaunch();
        EXPECT_EQ(Base::loginDays, c.days) << c.lastTime;
        // The stamp is renewed on each launch, also when the day was not counted.
        EXPECT_EQ(PlayerPrefs::GetString("lastTime"), data::ProfileEncoding::LaunchStamp(c.now));
    }
}

TEST_F(Profile, StaminaCapNeverTakesAwayWhatThePlayerHad) {
    Launch();
    struct Case {
        int before, count;
        bool limit;
        int after;
    };
    // With the limit on, 28 + 5 = 33 is cut to 30, but a player already at 40 keeps 40 instead of
    // dropping to the cap. Taking 5 from 3 would give -2, so the call changes nothing; it does not
    // empty the balance to 0.
    for (const Case& c : {Case{28, 5, true, 30}, Case{40, 5, true, 40}, Case{10, 5, true, 15},
                          Case{3, -5, false, 3}, Case{3, 5, false, 8}}) {
        Base::currentSpirit = c.before;
        Base::AddUserSprite(c.count, c.limit);
        EXPECT_EQ(Base::currentSpirit, c.after) << c.before << " + " << c.count;
    }
}

TEST_F(Profile, NegativeWalletValuesAreNeverStored) {
    Launch();
    mc::setPrefs("revivemoney", 2);
    // 2 - 3 = -1 is refused as a whole: both the static and the stored value stay at 2.
    Base::AddRiviveMoney(-3);
    EXPECT_EQ(Base::currentReverseMoney, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 2);
    Base::AddHellTicket(-4);
    // The 3 tickets are those of the first launch; 3 - 4 is refused in the same way.
    EXPECT_EQ(Base::currentTickets, 3);
}

TEST_F(Profile, NegativeSavedAmountsReadAsZeroAndStayUntilTheNextChange) {
    struct Case {
        const char* key;
        int* value;
    };
    // Pairs each stored key with the static it is loaded into. The names do not always match:
    // revivemoney fills currentReverseMoney.
    const Case cases[] = {
        {"currentCoin", &Base::currentCoin},         {"currentCrown", &Base::currentCrown},
        {"currentDiamond", &Base::currentDiamond},   {"currentTickets", &Base::currentTickets},
        {"revivemoney", &Base::currentReverseMoney}, {"currentSpirit", &Base::currentSpirit}};
    for (const Case& c : cases)
        PlayerPrefs::SetInt(c.key, -7);
    Launch();
    for (const Case& c : cases) {
        EXPECT_EQ(*c.value, 0) << c.key;
        EXPECT_TRUE(log.Contains(std::string("Saved ") + c.key + " -7 is negative; it reads as 0"))
            << c.key;
        // Loading corrects the value in memory only, so the store still holds -7.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), -7) << c.key;
    }
    // The addition starts from the 0 in memory, giving 1. Starting from the stored -7 it would
    // give -6.
    Base::AddHellTicket(1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 1);
}

TEST_F(Profile, AdditionsNearTheIntLimitStopAtIt) {
    Launch();
    const int top = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::function<void()> add;
        const char* key;
    };
    const Case cases[] = {
        {"stamina", [] { Base::AddUserSprite(5, false); }, "currentSpirit"},
        {"revive tokens", [] { Base::AddRiviveMoney(5); }, "revivemoney"},
        {"tickets", [] { Base::AddHellTicket(5); }, "currentTickets"},
    };
    for (const Case& c : cases) {
        // Each balance is refilled for each case and has room for just 2 more. Adding 5 as plain
        // int would overflow, which is undefined in C++, so the sum has to be limited before it is
        // formed.
        mc::setPrefs("spirit", top - 2);
        mc::setPrefs("revivemoney", top - 2);
        mc::setPrefs("currentTickets", top - 2);
        c.add();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), top) << c.what;
    }
    // setShopData adds to the entry: the first call raises it from 0 to the limit, and the second
    // must leave it there.
    Base::setShopData(1, top);
    Base::setShopData(1, 1);
    EXPECT_EQ(Base::shopDatas[1], top);
}

TEST_F(Profile, SetPrefsWritesItsNamesAndStoresNothingForOthers) {
    Launch();
    const auto before = PlayerPrefs::store().values();
    mc::setPrefs("gems", 9);
    // Comparing the whole store catches a write under any key, not just under "gems".
    EXPECT_EQ(PlayerPrefs::store().values(), before);
    struct Case {
        const char *name, *key;
    };
    // The first four names are short forms that are stored under a longer key, such as coin under
    // currentCoin. The other three are stored under their own name.
    for (const Case& c : {Case{"coin", "currentCoin"}, Case{"crown", "currentCrown"},
                          Case{"diamond", "currentDiamond"}, Case{"spirit", "currentSpirit"},
                          Case{"revivemoney", "revivemoney"},
                          Case{"currentTickets", "currentTickets"}, Case{"NoAds", "NoAds"}}) {
        mc::setPrefs(c.name, 6);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 6) << c.name;
    }
    // The value written was 6, so the flag does not depend on an exact 1.
    EXPECT_TRUE(Base::isNoAds);
}

TEST_F(Profile, ListWritesKeepTwentyEntriesAndGuardTheirIndex) {
    Launch();
    Base::setHellData(2, 55);
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), "0,0,55,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Shop entries add up: 2 and then 1 give 3.
    Base::setShopData(3, 2);
    Base::setShopData(3, 1);
    EXPECT_EQ(Base::shopDatas[3], 3);
    Base::setMaterialData(6, 4);
    EXPECT_EQ(PlayerPrefs::GetString("strMaterial"), "0,0,0,0,0,0,4,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Taken after the valid writes, so that a difference below can come only from the four refused
    // calls.
    const auto before = PlayerPrefs::store().values();
    Base::setHellData(20, 1);
    Base::setShopData(-1, 1);
    Base::setMaterialData(25, 1);
    Base::SetSkinData(20, true);
    EXPECT_EQ(PlayerPrefs::store().values(), before);
    // One message for each refused write. The reads outside the range come later and are not part
    // of this count.
    EXPECT_EQ(log.Count("outside 0..19"), 4);
    EXPECT_FALSE(Base::hasGotSkin(20));
    EXPECT_FALSE(Base::hasGotSkin(-1));
    EXPECT_EQ(Base::getHellData(20), 0);
    Base::SetSkinData(3, true);
    EXPECT_TRUE(Base::hasGotSkin(3));
    // Index 0 is owned from the start and index 3 was just added, hence a 1 in both places.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "10010000000000000000");
}

TEST_F(Profile, BadSavedValuesReadAsTheirDefaultsAndRepairedListsAreSavedBack) {
    PlayerPrefs::SetString("currentCoin", "lots");  // another type than the game's int
    // One bad entry costs only itself: x becomes 0, while 1, 2 and 4 around it are kept, and the
    // mended list is saved during the load.
    PlayerPrefs::SetString("strShopData", "1,2,x,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // A list of the wrong length is dropped as a whole. The three fives are not kept as its first
    // entries.
    PlayerPrefs::SetString("strHellData", "5,5,5");
    PlayerPrefs::SetInt("currentLevel", -4);
    PlayerPrefs::SetInt("pendingRewards", 999);  // no such reward row
    Launch();
    EXPECT_EQ(Base::currentCoin, 0);
    EXPECT_EQ(Base::shopDatas[0], 1);
    EXPECT_EQ(Base::shopDatas[2], 0);
    EXPECT_EQ(Base::shopDatas[3], 4);
    EXPECT_EQ(PlayerPrefs::GetString("strShopData"), "1,2,0,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), kZeros);
    EXPECT_EQ(Base::currentLevel, 0);
    EXPECT_TRUE(log.Contains("is negative; level 0 is played"));
    // -1 stands for no pending reward, so the bad row number never reaches a table lookup through
    // nextRewards.
    EXPECT_EQ(mc::nextRewards, -1);
    EXPECT_TRUE(log.Contains("Saved pendingRewards 999 is not a row of the reward table"));
    mc::setPrefs("coin", 5);  // a later write replaces the odd value
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 5);
}

TEST_F(Profile, ShortSkinStringAndAShortMaterialListStayInMemoryOnly) {
    PlayerPrefs::SetString("strSkin", "101");
    PlayerPrefs::SetInt("currentSkin", 5);
    PlayerPrefs::SetString("strMaterial", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    // A marker that shows whether the parsed array is touched when the saved text is refused.
    Base::skinMaterial[4] = 7;
    // Skins and materials are loaded here by mc, without a Base, and are checked after one frame.
    engine::GameObject::Create("Ball").AddComponent<mc>();
    Frames(1);
    EXPECT_EQ(Base::strSkin, "10000000000000000000");
    // The saved skin 5 is not owned in the replaced string, and the worn skin reads as 0.
    EXPECT_EQ(Base::currentSkin, 0);
    EXPECT_EQ(Base::strMaterial, kZeros);
    EXPECT_EQ(Base::skinMaterial[4], 7) << "left unchanged";
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "101") << "not saved until a skin changes";
    EXPECT_EQ(PlayerPrefs::GetString("strMaterial"), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
}

TEST_F(Profile, ASkinStringWithAnOddCharacterKeepsItsOwnedSkinsThroughASkinChange) {
    // The length is right and only the last character is neither 0 nor 1, so the string is kept,
    // unlike one that is too short.
    PlayerPrefs::SetString("strSkin", "11100000000000000002");
    PlayerPrefs::SetInt("currentSkin", 2);
    engine::GameObject::Create("Ball").AddComponent<mc>();
    Frames(1);
    EXPECT_EQ(Base::currentSkin, 2);
    Base::SetSkinData(3, true);
    // Only index 3 changes. The odd character is written back as it was, and it reads as not
    // owned.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "11110000000000000002");
    for (const int skin : {0, 1, 2, 3})
        EXPECT_TRUE(Base::hasGotSkin(skin)) << skin;
    EXPECT_FALSE(Base::hasGotSkin(19));
}

TEST_F(Profile, AMaterialEntryThatIsNoNumberReadsZeroAndTheOthersAreKeptInMemoryOnly) {
    const std::string saved = "1,2,3,x,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9";
    PlayerPrefs::SetString("strMaterial", saved);
    engine::GameObject::Create("Ball").AddComponent<mc>();
    Frames(1);
    EXPECT_EQ(Base::skinMaterial[2], 3);
    EXPECT_EQ(Base::skinMaterial[3], 0);
    EXPECT_EQ(Base::skinMaterial[19], 9);
    EXPECT_EQ(Base::strMaterial, "1,2,3,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9");
    // Unlike the shop and hell lists, a mended material list is not saved by the load.
    EXPECT_EQ(PlayerPrefs::GetString("strMaterial"), saved);
    EXPECT_TRUE(log.Contains("strMaterial entry 3 \"x\" is not a number"));
}

TEST_F(Profile, DiamondsAndInfiniteStaminaSurviveARestartOfTheApplication) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("spindrop-profile-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "prefs.db").string();
    PlayerPrefs::UseFile(file);
    Launch();
    mc::setPrefs("diamond", 7);
    mc::setPrefs("inifiteSpirite", 1);
    engine::World::Get().Reset();  // the process ends: statics back to their first values
    // Going to the memory store and back opens the file anew, so the second launch can get the
    // values only from prefs.db.
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::UseFile(file);
    Launch();
    EXPECT_EQ(Base::currentDiamond, 7);
    EXPECT_TRUE(Base::isInifiteSpirite);
    // PlayerPrefs must let go of the file before its directory is removed.
    PlayerPrefs::UseMemoryStore();
    std::filesystem::remove_all(dir);
}

TEST_F(Profile, TimeStampCountsFromTheEpochInUtc) {
    // The flag picks the unit: true gives seconds, false milliseconds.
    EXPECT_EQ(Base::GetTimeStamp(true), TestClockStart().ToUnixSeconds());
    EXPECT_EQ(Base::GetTimeStamp(false), TestClockStart().ToUnixSeconds() * 1000);
}

}  // namespace
}  // namespace spindrop::test
