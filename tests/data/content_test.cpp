// The shipped tables hold what the game reads from them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/csv.h"
#include "data/csv_grid.h"
#include "data/localization_table.h"
#include "data/number_text.h"
#include "data/text_decoding.h"
#include "engine/core/resources.h"
#include "support/engine_fixture.h"

namespace data {
namespace {

// Every key the game code asks for, besides the skins' own.
const std::vector<std::string> kGameKeys = {
    "ADNOTREADY",
    "BEST_SCORE",
    "CHALLENGE",
    "FORFREE",
    "GETBYCASH",
    "GETBYCASHS",
    "GETBYDAYS",
    "GETBYDAYSS",
    "GETBYDEEPTH",
    "GETBYDEEPTHS",
    "GETBYLEVEL",
    "GETBYLEVELS",
    "GETBYMATERIAL",
    "GETBYMATERIALS",
    "GETMETIP",
    "GETSKIN",
    "HELLSTAGELIMIT",
    "LEFTBYCASH",
    "LEFTBYLEVEL",
    "LEFTBYMATERIAL",
    "NEW_RECORD",
    "NOSPIRIT",
    "NOTICKET",
    "NOTOPEN",
    "No",
    "REWARDS",
    "SHOP",
    "USETIME",
    "X_DAY",
    "7_DAY",
    "Yes",
    "GIFT_OWNED",
    "NOT_ENOUGH_COIN",
    "NOT_ENOUGH_CROWN",
    "NOT_ENOUGH_SPIRIT",
    "GIFT_RECEIVED",
    "ITEM_COIN",
    "ITEM_CROWN",
    "ITEM_SPIRIT",
    "ITEM_REVIVE",
    "ITEM_INFINITE_SPIRIT",
    "ITEM_INFINITE_REVIVE",
    "ITEM_SKIN",
};

// Labels of the menus, drawn through LocalizedText.
const std::vector<std::string> kMenuKeys = {
    "TAP_TO_PLAY",    "LEVEL",      "SETTINGS",    "SOUND",       "VIBRATION",    "CONTINUE",
    "RESTART",        "REVIVE",     "SKINS",       "GIFTS",       "HELL_STAGES",  "DAILY_REWARD",
    "LEVEL_COMPLETE", "NO_THANKS",  "WATCH_VIDEO", "TRY_SKIN",    "TOPUP_SPIRIT", "TOPUP_COIN",
    "TOPUP_REVIVE",   "TAKE",       "LEADERBOARD", "RATE_GAME",   "CLOSE",        "ENERGY_REWARD",
    "NEXT_SKIN",      "GIFTS_SOON", "AD_LOADING",  "HELL_LOCKED", "LOCKED",       "IN_USE",
    "REVIVE_OFFER",   "GAME_OVER",  "SCORE",       "TRY",
};

// The same names serve two checks: each must exist as a column, and in the gift table at least one
// of them must be non-zero in a row for the gift to hold something.
const std::vector<std::string> kContentColumns = {
    "noad", "coin", "crown", "spirit", "revive", "infiniteSpirit", "infiniteRevive", "skin"};

// The fields are copied into strings that own their characters, so the result stays valid after
// the text it was cut from is gone.
std::vector<std::string> Split(const std::string& text, char separator) {
    const std::vector<std::string_view> fields = data::SplitFields(text, separator);
    return {fields.begin(), fields.end()};
}

// Gives 14 names, the last ten being degree1 to degree10, and 16 for the hell table, whose rows
// also name a title and a description.
std::vector<std::string> LevelColumns(bool hell) {
    std::vector<std::string> columns = {"manual", "type", "color", "boost"};
    for (int k = 1; k <= 10; ++k)
        columns.push_back("degree" + std::to_string(k));
    if (hell) {
        columns.push_back("name");
        columns.push_back("desc");
    }
    return columns;
}

// The two helpers return values, so they can't use ASSERT, which needs a void function. They
// report with EXPECT and carry on, which is why each must cope with an asset that failed to load.
class ContentTest : public spindrop::test::EngineTest {
protected:
    // A shipped table, checked to be text whose rows all have the header's width (so no
    // stray comma moves a column) and to have the columns the game reads.
    CSV Shipped(const std::string& file, const std::vector<std::string>& columns) {
        // Resources are asked for without the extension: "GradeSet.csv" becomes "GradeSet". The
        // CSV load further down takes the full file name.
        const auto asset = engine::Resources::LoadText(file.substr(0, file.rfind('.')));
        EXPECT_TRUE(asset.has_value()) << file;
        // An absent asset is decoded as empty text, so the optional is not dereferenced and the
        // size check below fails as well.
        const DecodedText decoded = DecodeText(asset ? asset->text : std::string());
        EXPECT_TRUE(decoded.ok) << file << ": " << decoded.error;
        const CsvGrid grid = ParseCsvGrid(decoded.text);
        // One header line and at least one row of data.
        EXPECT_GE(grid.size(), 2u) << file;
        // The header is read only inside the loop, which does not run for an empty grid, so
        // grid[0] exists whenever it is used.
        for (size_t row = 1; row < grid.size(); ++row) {
            EXPECT_EQ(grid[row].size(), grid[0].size()) << file << " row " << row;
        }
        // The file is loaded a second time through CSV itself, because the raw grid can't show
        // which columns are found by name.
        CSV table;
        table.loadFileFromResources(file);
        for (const std::string& column : columns) {
            // getcol gives -1 for an unknown name and does not match the first column, so a
            // required column must also stand at index 1 or later. Moving "skinid" to the front of
            // its table would fail here.
            EXPECT_GE(table.getcol(column), 1) << file << " has no column " << column;
        }
        return table;
    }

    // Parses the texts of one language, given by its index. The callback turns each line the
    // parser complains about into a test failure with its number and reason, and as ADD_FAILURE
    // doesn't stop the run, several bad lines can show up at once.
    LocalizationMap Localization(int language) {
        const auto asset = engine::Resources::LoadText("Localization");
        EXPECT_TRUE(asset.has_value());
        return ParseLocalizationTable(
            asset ? asset->text : "", language, [](int line, const std::string& why) {
                ADD_FAILURE() << "Localization line " << line << ": " << why;
            });
    }
};

// A manual list has entries parted by '#', each with three fields parted by ':'. In "3:0:1.5" the
// grade 3 lies within 1 to 6, the index 0 is not negative and 1.5 parses as a float, so the entry
// passes.
void ExpectManualList(const std::string& manual, const std::string& where) {
    const std::vector<std::string> entries = Split(manual, '#');
    EXPECT_GE(entries.size(), 3u) << where;
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = Split(entry, ':');
        // Stops before fields[1] and fields[2] are read from an entry that is too short. ASSERT
        // leaves only this function, so the caller goes on with its next row.
        ASSERT_EQ(fields.size(), 3u) << where << ": " << entry;
        const auto grade = ParseTableInt(fields[0]);
        // The optional is tested first, so text that isn't a number fails the check instead of
        // being dereferenced.
        EXPECT_TRUE(grade && *grade >= 1 && *grade <= 6) << where << ": " << entry;
        const auto index = ParseTableInt(fields[1]);
        EXPECT_TRUE(index && *index >= 0) << where << ": " << entry;
        // Only the form is checked here; the value may be negative or zero.
        EXPECT_TRUE(ParseTableFloat(fields[2])) << where << ": " << entry;
    }
}

// Each row builds a tower: 5 to 80 platforms, a valid boost field and, when present, a
// well-formed manual list.
void ExpectBuildableRows(const CSV& table, const std::set<int>& types) {
    // getCount includes the header line, so this visits the same rows as a loop up to and
    // including length.
    for (int row = 1; row < table.getCount(); ++row) {
        const std::string where = table.filename() + " row " + std::to_string(row);
        int platforms = 0;
        // The tower's size is the sum of the ten counts: 3 in degree1, 5 in degree2 and 0
        // elsewhere make 8 platforms.
        for (int k = 1; k <= 10; ++k) {
            const int count = table.getInt(row, "degree" + std::to_string(k));
            // Each count is checked by itself because the sum could hide a negative one: -2 and 10
            // still add up to 8.
            EXPECT_GE(count, 0) << where;
            platforms += count;
        }
        EXPECT_GE(platforms, 5) << where;
        EXPECT_LE(platforms, 80) << where;
        // The caller decides which types fit its table: 0 and 1 for levels and hell stages, 2 for
        // the reward table.
        EXPECT_TRUE(types.contains(table.getInt(row, "type"))) << where;
        EXPECT_GE(table.getInt(row, "color"), 0) << where;
        const std::vector<std::string> boost = Split(table.getString(row, "boost"), '#');
        // Guards the read of boost[2]. A failure here leaves the whole function, so the rows after
        // it go unchecked until the field is mended.
        ASSERT_GE(boost.size(), 3u) << where;
        const auto extra = ParseTableInt(boost[2]);
        EXPECT_TRUE(extra && *extra >= 0) << where;
        // An empty manual cell is allowed here; the hell stage test demands a filled one on its
        // own.
        if (!table.getString(row, "manual").empty()) {
            ExpectManualList(table.getString(row, "manual"), where);
        }
    }
}

// Besides the form of each row, this pins the table's size and its first level, so adding or
// removing levels means changing the numbers here.
TEST_F(ContentTest, LevelTableHasThreeHundredBuildableLevels) {
    const CSV levels = Shipped("GradeSet.csv", LevelColumns(false));
    EXPECT_EQ(levels.length, 300);
    // A won digging level keeps the level number, so in this table it would never end.
    ExpectBuildableRows(levels, {0, 1});
    // The first level's platforms in the first two degree columns come to 8 together, however they
    // are divided.
    EXPECT_EQ(levels.getInt(1, "degree1") + levels.getInt(1, "degree2"), 8);
    int challenges = 0, manual = 0;
    for (int row = 1; row <= levels.length; ++row) {
        // The comparison adds 1 for a match and 0 otherwise.
        challenges += levels.getInt(row, "type") == 1;
        manual += !levels.getString(row, "manual").empty();
    }
    EXPECT_GT(challenges, 0);
    // With no manual list in the table, ExpectBuildableRows would pass without having looked at
    // one.
    EXPECT_GT(manual, 0);
}

// The columns are those of the level table, but only type 2 is accepted, which the level table in
// turn refuses.
TEST_F(ContentTest, RewardTableHoldsDiggingLevels) {
    const CSV rewards = Shipped("RewardSet.csv", LevelColumns(false));
    ExpectBuildableRows(rewards, {2});
}

TEST_F(ContentTest, HellStagesAreNamedManualBuilds) {
    const CSV hell = Shipped("GradeSetHell.csv", LevelColumns(true));
    EXPECT_GE(hell.length, 8);
    EXPECT_LT(hell.length, 20);  // the saved best-progress list holds stages 0 … 19
    ExpectBuildableRows(hell, {0, 1});
    // In the other tables a manual list is optional, while each stage here must have one. The name
    // and desc cells hold text keys, whose translations are checked in the test of all languages.
    for (int row = 1; row <= hell.length; ++row) {
        EXPECT_FALSE(hell.getString(row, "manual").empty()) << "stage " << row;
        EXPECT_FALSE(hell.getString(row, "name").empty()) << "stage " << row;
        EXPECT_FALSE(hell.getString(row, "desc").empty()) << "stage " << row;
    }
}

TEST_F(ContentTest, VariableTableCarriesItsEntriesInOrder) {
    // No column is required by name, since the values are read through the special name "NULL",
    // which stands for column 1.
    const CSV vars = Shipped("variable.csv", {});
    // The Config constants are used as row numbers, so the order of the rows matters. A row
    // inserted above SpiritMax would shift each later value to the wrong constant, which comparing
    // the name in column 0 brings to light.
    const std::vector<std::pair<int, std::string>> named = {
        {Config::SpiritMax, "SpiritMax"},           {Config::RespiritTime, "RespiritTime"},
        {Config::ADForSpirit, "ADForSpirit"},       {Config::ADForRevive, "ADForRevive"},
        {Config::EnterUseSpirit, "EnterUseSpirit"}, {Config::FinishGiveSpirit, "FinishGiveSpirit"},
        {Config::ProtectLevel, "ProtectLevel"},     {Config::FailBlessCount, "FailBlessCount"},
        {Config::PumpinBoxCount, "PumpinBoxCount"}, {Config::ADForReviveLev, "ADForReviveLev"},
    };
    EXPECT_EQ(vars.length, 26);
    for (const auto& [row, name] : named) {
        EXPECT_EQ(vars.getString(row, 0), name);
        // An empty or absent cell reads as 0, so this also catches a missing value.
        EXPECT_GT(vars.getInt(row, "NULL"), 0) << name;
    }
    // A table made without NotANumber::ReadsZero throws on a cell that is not a number, so this
    // covers the rows that have no name in the list above.
    for (int row = 1; row <= 26; ++row)
        EXPECT_NO_THROW(vars.getInt(row, "NULL")) << row;
}

TEST_F(ContentTest, SkinsHaveConditionsAndLocalisedTexts) {
    const CSV skins = Shipped(
        "skin.csv", {"skinid", "open", "level", "dig", "days", "material", "cash", "name", "desc"});
    // Fatal, as the row-by-row checks and the fixed rows 7 and 8 below count on the full table.
    ASSERT_EQ(skins.length, 20);
    std::set<std::string> conditions;
    const LocalizationMap english = Localization(0);
    for (int row = 1; row <= skins.length; ++row) {
        // Ids run in row order from 0: row 1 holds skin 0 and row 20 holds skin 19.
        EXPECT_EQ(skins.getInt(row, "skinid"), row - 1);
        // Collects the kinds of condition that at least one skin uses. The comparison after the
        // loop then needs all five, so a kind that no skin uses any longer fails the test.
        for (const char* condition : {"level", "dig", "days", "material"}) {
            if (skins.getInt(row, condition) > 0)
                conditions.insert(condition);
        }
        // Cash is read as a float because getInt would throw on a price with a fraction.
        if (skins.getFloat(row, "cash") > 0)
            conditions.insert("cash");
        for (const char* text : {"name", "desc"}) {
            EXPECT_TRUE(english.contains(skins.getString(row, text))) << "skin row " << row;
        }
    }
    EXPECT_EQ(conditions, (std::set<std::string>{"cash", "days", "dig", "level", "material"}));
    // The pumpkin event's two skins and their material needs.
    EXPECT_EQ(skins.getInt(7, "material"), 9);
    EXPECT_EQ(skins.getInt(8, "material"), 66);
}

// Single weights may be 0, but a table of nothing but zeros passes the check of each row and fails
// on the sum.
TEST_F(ContentTest, PumpkinRewardsHaveWeights) {
    const CSV pumpkins = Shipped("pumpin.csv", {"rate"});
    EXPECT_GE(pumpkins.length, 7);  // rows 2, 3, 4, 6 and 7 carry the rewards
    int sum = 0;
    for (int row = 1; row <= pumpkins.length; ++row) {
        EXPECT_GE(pumpkins.getInt(row, "rate"), 0);
        sum += pumpkins.getInt(row, "rate");
    }
    EXPECT_GT(sum, 0);
}

TEST_F(ContentTest, GiftsAreWellFormed) {
    std::vector<std::string> columns = kContentColumns;
    for (const char* c :
         {"nid", "time", "limit", "daycount", "type", "seead", "usemoney", "usespirit", "usecoin",
          "usecrown", "storetype", "storetype_subtype", "img", "version"}) {
        columns.push_back(c);
    }
    const CSV gifts = Shipped("gift_shop.csv", columns);
    std::set<int> numbers;
    for (int row = 1; row <= gifts.length; ++row) {
        const int nid = gifts.getInt(row, "nid");
        // The set's insert reports false for a number already present, so two gifts with the same
        // nid fail at the second. The range is tested first, and a number outside 0 to 19 is not
        // inserted.
        EXPECT_TRUE(nid >= 0 && nid < 20 && numbers.insert(nid).second) << "gift row " << row;
        // Counts the kinds of content, not the amounts: 500 coins and 2 revives make 2.
        int items = 0;
        for (const std::string& c : kContentColumns)
            items += gifts.getInt(row, c) != 0;
        EXPECT_GT(items, 0) << "gift row " << row;
        const int skin = gifts.getInt(row, "skin");
        // 0 means no skin in the gift. Of the other values 2 to 20 are accepted, and 1 is refused.
        EXPECT_TRUE(skin == 0 || (skin >= 2 && skin <= 20)) << "gift row " << row;
        // The shop charges coins, crowns, stamina or a video only: a real-money gift that
        // can be listed would be handed out for nothing.
        const bool listed = gifts.getInt(row, "version") > 120 && gifts.getInt(row, "type") != 4;
        // Rows with a version of 120 or less, or of type 4, count as unlisted and may keep a money
        // price.
        if (listed) {
            EXPECT_EQ(gifts.getFloat(row, "usemoney"), 0.0f) << "gift row " << row;
        }
    }
}

// Pins the stamina and revive cells of all eight rows, so a change to the daily bonus has to be
// made in this test too. The other content columns only have to exist.
TEST_F(ContentTest, SevenDayRowsShowWhatTheDailyBonusGrants) {
    const CSV days = Shipped("seven_day.csv", kContentColumns);
    EXPECT_EQ(days.length, 8);  // seven days and the repeating reward
    // Every day 10 stamina; the first day also 3 revive tokens.
    for (int row = 1; row <= days.length; ++row) {
        EXPECT_EQ(days.getInt(row, "spirit"), 10) << row;
        EXPECT_EQ(days.getInt(row, "revive"), row == 1 ? 3 : 0) << row;
    }
}

// With no columns asked for, what remains is that the file decodes, has a data row and keeps one
// width throughout.
TEST_F(ContentTest, LoginRewardsTableLoads) {
    Shipped("login_rewards.csv", {});
}

// Skins and hell stages name their texts by key; a hell stage's texts are translated, not
// the English copied.
TEST_F(ContentTest, EveryKeyHasATextInAllNineLanguages) {
    std::vector<std::string> keys = kGameKeys;
    keys.insert(keys.end(), kMenuKeys.begin(), kMenuKeys.end());
    // Kept apart from the full list, because only these texts must differ between English and
    // German.
    std::vector<std::string> hellKeys;
    for (const char* file : {"skin.csv", "GradeSetHell.csv"}) {
        const CSV table = Shipped(file, {"name", "desc"});
        for (int row = 1; row <= table.length; ++row) {
            for (const char* column : {"name", "desc"}) {
                keys.push_back(table.getString(row, column));
                // The std::string makes this a comparison of characters; two const char pointers
                // would be compared by address.
                if (file == std::string("GradeSetHell.csv"))
                    hellKeys.push_back(keys.back());
            }
        }
    }
    const LocalizationMap english = Localization(0), german = Localization(1);
    for (const std::string& key : hellKeys) {
        // Both contains calls come before at, which would throw for a missing key and end the test
        // before the other keys were looked at.
        EXPECT_TRUE(english.contains(key) && german.contains(key) &&
                    english.at(key) != german.at(key))
            << key;
    }
    // A key used by several rows is simply looked up again. An empty text fails just like a
    // missing key, so a column left blank in one language is reported with that language's index.
    for (int language = 0; language < kLocalizationLanguages; ++language) {
        const LocalizationMap table = Localization(language);
        for (const std::string& key : keys) {
            const auto it = table.find(key);
            EXPECT_TRUE(it != table.end() && !it->second.empty())
                << key << " in language " << language;
        }
    }
}

TEST_F(ContentTest, ConfigLoadsEveryShippedTableWithoutComplaint) {
    Config& config = Config::Instance();
    for (CSV* table :
         {&config.vardata(), &config.skindata(), &config.basedata(), &config.rewardsdata(),
          &config.helldata(), &config.loginrewardsdata(), &config.pumpindata()}) {
        EXPECT_GT(table->length, 0) << table->filename();
    }
    // Looked at after the loop, so that whatever was logged while the tables were fetched is
    // counted.
    EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace data
