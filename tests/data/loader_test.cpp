#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/config.h"
#include "data/csv.h"
#include "data_fixture.h"
#include "foundation/debug.h"

namespace data {
namespace {

using test::DataTest;

class LoaderTest : public DataTest {};

TEST_F(LoaderTest, ResourcesAreFoundByNameWithoutExtension) {
    WriteResource("skin.csv", "index,skinid\n1,0\n");
    CSV withExtension;
    EXPECT_TRUE(withExtension.loadFileFromResources("skin.csv"));
    EXPECT_EQ(withExtension.filename(), "assets/Resources/skin.csv");
    EXPECT_EQ(withExtension.filelength(), 17u);
    EXPECT_EQ(withExtension.getInt(1, "skinid"), 0);

    CSV bare;
    // The bare name still finds skin.csv, but filename() reports the requested name with ".asset"
    // added, not the file that matched.
    EXPECT_TRUE(bare.loadFileFromResources("skin"));
    EXPECT_EQ(bare.filename(), "assets/Resources/skin.asset");
    EXPECT_EQ(bare.getCount(), 2);
}

TEST_F(LoaderTest, AMissingResourceWarnsAndLeavesAnEmptyTable) {
    CSV table;
    EXPECT_FALSE(table.loadFileFromResources("nothing.csv"));
    EXPECT_EQ(table.getCount(), 0);
    EXPECT_EQ(
        log.lines(engine::LogLevel::Warning),
        std::vector<std::string>{"[BaseLoader] load asset error: assets/Resources/nothing.csv"});
    EXPECT_EQ(foundation::Debug::logList().back(),
              "[Warning] [BaseLoader] load asset error: assets/Resources/nothing.csv");
}

TEST_F(LoaderTest, AnEmptyResourceWarnsLikeAMissingOne) {
    WriteResource("empty.csv", "");
    CSV table;
    EXPECT_FALSE(table.loadFileFromResources("empty.csv"));
    EXPECT_EQ(table.getCount(), 0);
    EXPECT_EQ(log.lines(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "[BaseLoader] load asset error: assets/Resources/empty.csv is empty"});
}

// The path is the persistent data path, then _basename if set, then the file name. The first
// attempt fails because the file lies in "tables", yet filename() already holds the path that was
// tried.
TEST_F(LoaderTest, DataFolderFilesSitBelowTheOptionalBaseName) {
    engine::ApplicationInfo info = engine::Application::info();
    info.persistentDataPath = (root / "save").string();
    engine::Application::Configure(info);
    std::filesystem::create_directories(root / "save" / "tables");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the table is loaded.
    std::ofstream(root / "save" / "tables" / "t.csv") << "id,a\n1,9\n";

    CSV table;
    EXPECT_FALSE(table.loadFile("t.csv"));
    EXPECT_EQ(table.filename(), (root / "save" / "t.csv").string());
    table._basename = "tables";
    EXPECT_TRUE(table.loadFile("t.csv"));
    EXPECT_EQ(table.getInt(1, "a"), 9);
}

TEST_F(LoaderTest, PackedFilesComeFromTheAssetsFolder) {
    std::ofstream(root / "packed.csv") << "id,a\n1,4\n";
    CSV table;
    EXPECT_TRUE(table.loadFileFromStreaming("packed.csv"));
    EXPECT_EQ(table.getInt(1, "a"), 4);
    // Unlike the resource lookup, this one does not search by bare name: ".asset" is added, and no
    // such file exists.
    EXPECT_FALSE(table.loadFileFromStreaming("packed"));
    EXPECT_EQ(table.filename(), "assets/packed.asset");
}

TEST_F(LoaderTest, ConfigLoadsEachTableOnceAndKeepsAFailedOneEmpty) {
    WriteResource("variable.csv", "name,value\nSpiritMax,30\nRespiritTime,300\n");
    EXPECT_EQ(Config::Instance().vardata().getInt(Config::SpiritMax, "NULL"), 30);
    EXPECT_EQ(Config::Instance().vardata().getInt(Config::RespiritTime, "NULL"), 300);
    EXPECT_EQ(Config::Instance().skindata().getCount(), 0);
    EXPECT_EQ(log.Count("[BaseLoader] load asset error: assets/Resources/skin.csv"), 1);

    // Both files now hold different contents on disk, but the cached results must stand: SpiritMax
    // remains 30, and the skin table that failed earlier stays empty without a second attempt or
    // warning.
    WriteResource("variable.csv", "name,value\nSpiritMax,99\n");
    WriteResource("skin.csv", "index,skinid\n1,0\n");
    EXPECT_EQ(Config::Instance().vardata().getInt(Config::SpiritMax, "NULL"), 30);
    EXPECT_EQ(Config::Instance().skindata().getCount(), 0);
    EXPECT_EQ(log.Count("load asset error"), 1);
}

TEST_F(LoaderTest, AnUndecodableTableLogsAndStaysEmpty) {
    // C0 80 is an overlong encoding of the zero character, which UTF-8 forbids. It follows the 12
    // bytes of the header line, hence byte 12 in the log.
    WriteResource("pumpin.csv", "reward,rate\n\xC0\x80,1\n");
    EXPECT_EQ(Config::Instance().pumpindata().getCount(), 0);
    EXPECT_TRUE(log.Contains("[TextLoader] load data error : invalid UTF-8 at byte 12"));
}

TEST_F(LoaderTest, VariableEntriesArePositional) {
    // Row 3 is missing: every later entry moves up one row.
    WriteResource("variable.csv", "name,value\nSpiritMax,30\nRespiritTime,300\nADForSpirit,5\n");
    // The constant is a row number and the names in column 0 are not consulted. It now points past
    // the last row and reads 0, while the value 5 sits in row 3.
    EXPECT_EQ(Config::Instance().vardata().getInt(Config::ADForSpirit, "NULL"), 0);
    EXPECT_EQ(Config::Instance().vardata().getInt(3, "NULL"), 5);
}

}  // namespace
}  // namespace data
