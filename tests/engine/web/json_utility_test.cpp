/*
 * Checks that reading JSON is lenient about fields and strict about documents. A missing or
 * mistyped field leaves the C++ value as it was, while text that does not parse, or nests too
 * deep, yields no document and an error message. Read joins the two steps, ParseJson and then
 * JsonRead for each field, over structs whose initial values are the expected defaults.
 */
#include "engine/web/json_utility.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    std::string name = "none";
    std::string text = "designed";
};

// Not called by name here: reading "data" into a vector of Item relies on it for the elements.
void ReadJson(const nlohmann::json& object, Item& item) {
    engine::JsonRead(object, "name", item.name);
    engine::JsonRead(object, "text", item.text);
}

// 7 and 0.5 differ from zero, so a field that was reset rather than left alone shows up.
struct Document {
    std::vector<Item> data;
    bool isValidUser = false;
    int count = 7;
    float ratio = 0.5f;
};

Document Read(const std::string& text) {
    Document document;
    auto json = engine::ParseJson(text);
    // gtest's ASSERT macros need a function returning void, hence EXPECT and an early return
    // before the empty optional is dereferenced.
    EXPECT_TRUE(json.has_value()) << text;
    if (!json)
        return document;
    engine::JsonRead(*json, "data", document.data);
    engine::JsonRead(*json, "isValidUser", document.isValidUser);
    engine::JsonRead(*json, "count", document.count);
    engine::JsonRead(*json, "ratio", document.ratio);
    return document;
}

TEST(JsonUtility, MissingFieldsKeepTheirDefaults) {
    const Document d = Read(R"({"data":[{"name":"main_text"}]})");
    ASSERT_EQ(d.data.size(), 1u);
    EXPECT_EQ(d.data[0].name, "main_text");
    EXPECT_EQ(d.data[0].text, "designed");
    EXPECT_FALSE(d.isValidUser);
    EXPECT_EQ(d.count, 7);
    EXPECT_FLOAT_EQ(d.ratio, 0.5f);
}

TEST(JsonUtility, WrongTypesKeepTheirDefaults) {
    // 3000000000 is above 2147483647, the largest 32-bit int, and has to be refused, not wrapped.
    const Document d =
        Read(R"({"data":{"name":"x"},"isValidUser":"true","count":3000000000,"ratio":"0.1"})");
    EXPECT_TRUE(d.data.empty());
    EXPECT_FALSE(d.isValidUser);
    EXPECT_EQ(d.count, 7);
    EXPECT_FLOAT_EQ(d.ratio, 0.5f);
    // 2.5 is not cut to 2. The stray 3 keeps its place as a default Item, so later elements do not
    // shift.
    const Document fractional = Read(R"({"count":2.5,"data":[3,{"text":"t"}]})");
    EXPECT_EQ(fractional.count, 7);
    ASSERT_EQ(fractional.data.size(), 2u);
    EXPECT_EQ(fractional.data[0].name, "none");
    EXPECT_EQ(fractional.data[1].text, "t");
}

TEST(JsonUtility, ValuesOfTheRightTypeAreRead) {
    const Document d = Read(R"({"isValidUser":true,"count":-3,"ratio":2})");
    EXPECT_TRUE(d.isValidUser);
    EXPECT_EQ(d.count, -3);
    EXPECT_FLOAT_EQ(d.ratio, 2.0f);
}

TEST(JsonUtility, ParseErrorsReportTheParsersMessage) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson("{\"isValidUser\": tru", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::ParseJson("", &error));
    // A document that is not an object reads nothing.
    auto array = engine::ParseJson("[1,2]");
    ASSERT_TRUE(array);
    // Starts true so that a write of false would be noticed.
    bool flag = true;
    EXPECT_FALSE(engine::JsonRead(*array, "isValidUser", flag));
    EXPECT_TRUE(flag);
}

}  // namespace

namespace {

// Arrays and objects count alike; a refused document says why, whatever its size.
TEST(JsonUtility, DocumentsDeeperThanTheLimitAreRefused) {
    const auto arrays = [](size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    // Depth 2 gives {"a":{"a":1}}; the innermost 1 adds no level.
    const auto objects = [](size_t depth) {
        std::string text;
        for (size_t i = 0; i < depth; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(depth, '}');
    };
    struct Case {
        std::string text;
        bool read;
    };
    // The last text is cut before its first closing bracket, so it is both unfinished and too
    // deep, and the depth message has to win.
    for (const Case& c :
         {Case{arrays(engine::kMaxJsonDepth), true}, Case{objects(engine::kMaxJsonDepth), true},
          Case{arrays(engine::kMaxJsonDepth + 1), false},
          Case{objects(engine::kMaxJsonDepth + 1), false}, Case{arrays(100000), false},
          Case{"{\"data\":" + arrays(50000).substr(0, 50000), false}}) {
        SCOPED_TRACE(c.text.substr(0, 40) + "... " + std::to_string(c.text.size()) + " bytes");
        std::string error;
        const auto document = engine::ParseJson(c.text, &error);
        EXPECT_EQ(document.has_value(), c.read) << error;
        if (!c.read) {
            EXPECT_EQ(error, "the document is nested deeper than 256 levels");
        }
    }
}

}  // namespace
