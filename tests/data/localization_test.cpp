#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/language_localization_manager.h"
#include "data/localization_table.h"
#include "data/localized_text.h"
#include "data/text_case.h"
#include "data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/text.h"

namespace data {
namespace {

using engine::SystemLanguage;
using test::DataTest;
using Fields = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string line;
    Fields fields;
};

class SplitCsvLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvLineTest, Fields) {
    EXPECT_EQ(LanguageLocalizationManager::SplitCsvLine(GetParam().line), GetParam().fields);
}

// A quoted field may contain semicolons and loses its outer quotes, but doubled quotes inside it
// stay doubled. Quotes that are unclosed, empty or in the middle of a field are plain text. A
// closing quote ends the field even without a semicolon, so "a"b gives two fields. A final
// semicolon adds no field: ";;" has two empty fields, not three.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCsvLineTest,
    ::testing::Values(
        SplitCase{"Plain", "KEY;a;b", {"KEY", "a", "b"}},
        SplitCase{"QuotedSemicolonAndEmptyField", "K;a;\"b;c\";;e", {"K", "a", "b;c", "", "e"}},
        SplitCase{"TrailingSemicolonAddsNoField", "K;a;", {"K", "a"}},
        SplitCase{"LeadingEmptyField", ";a", {"", "a"}},
        SplitCase{"OnlySemicolons", ";;", {"", ""}},
        SplitCase{"DoubledQuotesStayDoubled", "K;\"say \"\"hi\"\"\"", {"K", "say \"\"hi\"\""}},
        SplitCase{"QuoteInsideARun", "K;it\"s", {"K", "it\"s"}},
        SplitCase{"UnclosedQuoteIsARun", "K;\"open;x", {"K", "\"open", "x"}},
        SplitCase{"EmptyQuotesAreARun", "K;\"\";x", {"K", "\"\"", "x"}},
        SplitCase{"TextAfterTheClosingQuoteIsAField", "K;\"a\"b", {"K", "a", "b"}},
        SplitCase{"LastDoubledQuoteCloses", "K;\"a\"\"", {"K", "a", "\""}},
        SplitCase{"CarriageReturnInsideEndsAField", "K;a\rb", {"K", "a", "", "b"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LocalizationTableTest, MalformedLinesAreSkippedWithoutMovingOthers) {
    std::vector<std::string> errors;
    const LocalizationMap table = ParseLocalizationTable(
        "A;en;de;it;es;pt;ja;zh;fr;ru\r\n"
        "\n"
        "SHORT;en;de\n"
        "LONG;en;de;it;es;pt;ja;zh;fr;ru;extra\n"
        "A;again;de;it;es;pt;ja;zh;fr;ru\n"
        "B;\"x;y\";de;it;es;pt;ja;zh;fr;ru;",
        1, [&](int line, const std::string& why) {
            errors.push_back(std::to_string(line) + ": " + why);
        });
    EXPECT_EQ(table, (LocalizationMap{{"A", "de"}, {"B", "de"}}));
    EXPECT_EQ(errors, (std::vector<std::string>{"3: 3 fields instead of 10 (key \"SHORT\")",
                                                "4: 11 fields instead of 10 (key \"LONG\")",
                                                "5: repeated key \"A\""}));
}

// Letters without a single-character capital, such as ß, stay as they are, and both "i" and
// dotless "ı" become "I". Final sigma maps to the same capital as the ordinary one. Text inside
// angle brackets is left alone, so colour tags keep working. Invalid bytes pass through unchanged,
// including a cut-off sequence at the end.
TEST(TextCaseTest, UpperCaseOfEveryShippedScript) {
    EXPECT_EQ(ToUpperText("level 3 élan ÿ"), "LEVEL 3 ÉLAN Ÿ");
    EXPECT_EQ(ToUpperText("straße ąę ıi"), "STRAßE ĄĘ II");
    EXPECT_EQ(ToUpperText("уровень ё"), "УРОВЕНЬ Ё");
    EXPECT_EQ(ToUpperText("αβς ｂ レベル关卡"), "ΑΒΣ Ｂ レベル关卡");
    EXPECT_EQ(ToUpperText("go <color=#ffffffff>now</color>!"), "GO <color=#ffffffff>NOW</color>!");
    EXPECT_EQ(ToUpperText("a\xFF"
                          "b\xC3"),
              "A\xFF"
              "B\xC3");
}

constexpr const char* kTable =
    "key;English;Deutsch;Italiano;Español;Português;日本語;简体中文;Français;Русский\n"
    "HELLO;Hello;Hallo;Ciao;Hola;Olá;こんにちは;你好;Bonjour;Привет\n"
    "SCORE;Beat <<XXX>> points;de;it;es;pt;ja;zh;fr;ru\n"
    "RANGE;From XXX to YYY;de;it;es;pt;ja;zh;fr;ru\n";

class LocalizationTest : public DataTest {
protected:
    LanguageLocalizationManager& Manager() { return *LanguageLocalizationManager::instance(); }
};

TEST_F(LocalizationTest, TheSystemLanguageChoosesTheField) {
    // Traditional Chinese, Korean and Unknown have no column in the table and fall back to
    // English.
    const std::vector<std::pair<SystemLanguage, const char*>> cases{
        {SystemLanguage::English, "Hello"},          {SystemLanguage::German, "Hallo"},
        {SystemLanguage::Italian, "Ciao"},           {SystemLanguage::Spanish, "Hola"},
        {SystemLanguage::Portuguese, "Olá"},         {SystemLanguage::Japanese, "こんにちは"},
        {SystemLanguage::ChineseSimplified, "你好"}, {SystemLanguage::French, "Bonjour"},
        {SystemLanguage::Russian, "Привет"},         {SystemLanguage::ChineseTraditional, "Hello"},
        {SystemLanguage::Korean, "Hello"},           {SystemLanguage::Unknown, "Hello"},
    };
    WriteResource("Localization.txt", kTable);
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        SetSystemLanguage(language);
        // An explicit reload is needed in every round, because GetString loads only when no table
        // is present and would keep the first language.
        Manager().LoadLocalization();
        EXPECT_EQ(Manager().GetString("HELLO"), expected);
        // The default of -1 makes a preference that was not stored differ from a valid language
        // index.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLanguage", -1),
                  Manager().GetCurrentLanguage());
    }
}

TEST_F(LocalizationTest, TheTableIsLoadedOnceOnFirstUse) {
    WriteResource("Localization.txt", kTable);
    EXPECT_FALSE(Manager().localization.has_value());
    EXPECT_EQ(Manager().GetString("HELLO"), "Hello");
    // Changing the system language after the first lookup has no effect on the table already in
    // memory.
    SetSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(Manager().GetString("HELLO"), "Hello");
}

// Without arguments, GetString turns << and >> into colour tags and leaves XXX in place. With
// arguments it replaces XXX, and then YYY, but keeps the angle brackets as they are.
TEST_F(LocalizationTest, MarkupAndPlaceholders) {
    WriteResource("Localization.txt", kTable);
    EXPECT_EQ(Manager().GetString("SCORE"), "Beat <color=#ffffffff>XXX</color> points");
    EXPECT_EQ(Manager().GetString("SCORE", "12"), "Beat <<12>> points");
    EXPECT_EQ(Manager().GetString("RANGE", "1", "9"), "From 1 to 9");
    for (const std::string& text : {Manager().GetString("NOPE"), Manager().GetString("NOPE", "1"),
                                    Manager().GetString("NOPE", "1", "2")}) {
        EXPECT_EQ(text, "String not found!");
    }
}

TEST_F(LocalizationTest, ABrokenLineIsReportedAndTheRestStaysInPlace) {
    // The byte order mark must be removed, or the first key would not equal "HELLO". The stray
    // semicolon gives BAD 11 fields, so the whole line is dropped, while SCORE on the next line
    // still finds its German text.
    WriteResource("Localization.txt",
                  "\xEF\xBB\xBF"
                  "HELLO;Hello;Hallo;Ciao;Hola;Olá;こんにちは;你好;Bonjour;Привет\n"
                  "BAD;one; two;de;it;es;pt;ja;zh;fr;ru\n"
                  "SCORE;Beat;Schlag;it;es;pt;ja;zh;fr;ru\n");
    SetSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(Manager().GetString("HELLO"), "Hallo");
    EXPECT_EQ(Manager().GetString("SCORE"), "Schlag");
    EXPECT_EQ(Manager().GetString("BAD"), "String not found!");
    EXPECT_TRUE(
        log.Contains("[Localization] line 2 skipped: 11 fields instead of 10 (key \"BAD\")"));
}

// A hostile table: a line of 100,000 fields is counted without keeping them, and a table
// broken throughout names its first 20 bad lines, then counts the rest.
TEST_F(LocalizationTest, AHostileTableLogsTwentyBadLinesThenACount) {
    std::string table = "HELLO;Hello;Hallo;Ciao;Hola;Olá;こんにちは;你好;Bonjour;Привет\n";
    table += std::string(100'000, ';') + "\n";
    for (int line = 0; line < 34; ++line)
        table += "K" + std::to_string(line) + ";only\n";
    WriteResource("Localization.txt", table);
    EXPECT_EQ(Manager().GetString("HELLO"), "Hello");
    EXPECT_TRUE(log.Contains("[Localization] line 2 skipped: 100000 fields instead of 10"));
    EXPECT_EQ(log.Count("[Localization] line "), 20);
    EXPECT_TRUE(
        log.Contains("[Localization] line 21 skipped: 2 fields instead of 10 (key \"K18\")"));
    EXPECT_EQ(log.lines(engine::LogLevel::Error).back(),
              "[Localization] 15 more bad lines skipped");
}

TEST_F(LocalizationTest, AMissingOrEmptyTableIsAnErrorAndFindsNothing) {
    EXPECT_EQ(Manager().GetString("HELLO"), "String not found!");
    EXPECT_EQ(log.lines(engine::LogLevel::Error),
              std::vector<std::string>{"[Localization] text resource \"Localization\" not found"});

    log.Clear();
    WriteResource("Localization.txt", "");
    Manager().LoadLocalization();
    EXPECT_EQ(Manager().GetString("HELLO"), "String not found!");
    EXPECT_EQ(log.lines(engine::LogLevel::Error),
              std::vector<std::string>{"[Localization] text resource \"Localization\" is empty"});
}

TEST_F(LocalizationTest, EveryLineEndingReadsTheSameTexts) {
    for (const char* ending : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(ending)));
        std::string table = kTable;
        std::string converted;
        for (char c : table)
            converted += c == '\n' ? std::string(ending) : std::string(1, c);
        WriteResource("Localization.txt", converted);
        Manager().LoadLocalization();
        EXPECT_EQ(Manager().GetString("HELLO"), "Hello");
        EXPECT_EQ(Manager().GetString("RANGE", "1", "9"), "From 1 to 9");
        EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());
    }
}

class LocalizedTextTest : public LocalizationTest {
protected:
    // The label is inactive while it is configured, because LocalizedText fills the Text when it
    // is enabled and needs its textID and options by then.
    engine::Text& AddLabel(const std::function<void(LocalizedText&)>& configure) {
        auto& label = engine::GameObject::Create("Label");
        label.SetActive(false);
        auto& text = label.AddComponent<engine::Text>();
        configure(label.AddComponent<LocalizedText>());
        label.SetActive(true);
        return text;
    }
};

TEST_F(LocalizedTextTest, FillsItsTextWhenEnabled) {
    WriteResource("Localization.txt", kTable);
    engine::Text& text = AddLabel([](LocalizedText& l) { l.textID = "HELLO"; });
    EXPECT_EQ(text.text, "Hello");
}

TEST_F(LocalizedTextTest, CapitalizedWithANumberInPlaceOfXXX) {
    WriteResource("Localization.txt", kTable);
    engine::Text& text = AddLabel([](LocalizedText& l) {
        l.textID = "SCORE";
        l.XXX = "40";
        l.capitalized = true;
    });
    // Here the markup becomes tags and XXX is replaced as well, unlike GetString with an argument,
    // which leaves << and >>. Upper-casing skips the tags, so the colour code stays in lower case.
    EXPECT_EQ(text.text, "BEAT <color=#ffffffff>40</color> POINTS");
}

TEST_F(LocalizedTextTest, RandomColourComesFromTheGradient) {
    WriteResource("Localization.txt", kTable);
    const engine::Color red = engine::Color::Red();
    engine::Text& text = AddLabel([&](LocalizedText& l) {
        l.textID = "HELLO";
        l.randomColor = true;
        // Both ends of the gradient are red, so whatever position is drawn at random, the expected
        // colour is the same.
        l.colorRange.keys = {{0.0f, red}, {1.0f, red}};
    });
    EXPECT_EQ(text.color, red);
}

TEST_F(LocalizedTextTest, AMissingKeyShowsTheNotFoundText) {
    WriteResource("Localization.txt", kTable);
    engine::Text& text = AddLabel([](LocalizedText& l) { l.textID = "UNKNOWN"; });
    EXPECT_EQ(text.text, "String not found!");
}

}  // namespace
}  // namespace data
