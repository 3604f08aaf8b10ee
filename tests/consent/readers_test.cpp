// The pure readers of the consent layer's server answers.
#include <gtest/gtest.h>

#include <string>

#include "consent/gdpr_data.h"
#include "consent/server_response_data.h"

namespace {

using consent::GdprData;

TEST(GdprDocument, ReadsItemsAndToleratesOddFields) {
    const auto document = consent::ReadGdprData(
        R"({"data":[{"name":"main_text","text":"Hello"},{"name":"ads_text"},)"
        R"({"name":7,"text":"odd"},"not an item",{"name":"main_text","text":"second"}],"x":1})");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->data.size(), 5u);
    EXPECT_EQ(consent::FindText(*document, "main_text"), "Hello");
    EXPECT_EQ(consent::FindText(*document, "ads_text"), "");
    EXPECT_EQ(consent::FindText(*document, "MAIN_TEXT"), std::nullopt);
    EXPECT_EQ(consent::FindText(*document, "links_to_partners"), std::nullopt);
}

TEST(GdprDocument, WithoutDataHasNoTexts) {
    for (const char* body : {"{}", R"({"data":"text"})", R"({"data":null})"}) {
        const auto document = consent::ReadGdprData(body);
        ASSERT_TRUE(document) << body;
        EXPECT_TRUE(document->data.empty()) << body;
    }
}

TEST(GdprDocument, RefusesWhatIsNotAnObjectOrTooLarge) {
    for (const char* body : {"", "garbage", "[]", "\"text\"", "42", "null", "{\"data\":["}) {
        std::string error;
        EXPECT_FALSE(consent::ReadGdprData(body, &error)) << body;
        EXPECT_FALSE(error.empty()) << body;
    }
    std::string large =
        R"({"data":[],"pad":")" + std::string(consent::kMaxConsentBody, 'p') + "\"}";
    std::string error;
    EXPECT_FALSE(consent::ReadGdprData(large, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(SplitAtLineFeeds, KeepsCarriageReturnsAndEmptyLines) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        Lines pieces;
    } cases[] = {
        {"one", {"one"}},
        {"a\r\nb", {"a\r", "b"}},
        {"a\r\n\r\nb\r\n", {"a\r", "\r", "b\r", ""}},
        {"\n\n", {"", "", ""}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(consent::SplitAtLineFeeds(c.text), c.pieces);
}

TEST(VpnAnswer, OnlyAnObjectWithTrueAllows) {
    const struct {
        const char* body;
        bool allowed;
        bool unreadable;
    } cases[] = {
        {R"({"isValidUser":true})", true, false},
        {R"({"isValidUser":false})", false, false},
        {R"({"isValidUser":"true"})", false, false},
        {R"({"isValidUser":1})", false, false},
        {R"({})", false, false},
        {R"([{"isValidUser":true}])", false, true},
        {"true", false, true},
        {"<html>oops</html>", false, true},
        {"", false, true},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(consent::ReadServerResponse(c.body, &error).isValidUser, c.allowed) << c.body;
        EXPECT_EQ(!error.empty(), c.unreadable) << c.body;
    }
}

// Both are read on the frame thread: a long answer is refused before it is parsed, and a
// deep one where the parse reaches the depth limit.
TEST(ServerReaders, DeepOrOversizedDocumentsAreRefused) {
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    const auto allowing = [](std::string pad) {
        return R"({"isValidUser":true,"pad":)" + pad + "}";
    };
    const struct {
        std::string body;
        bool allowed;
        const char* error;
    } vpnCases[] = {
        {allowing("\"" + std::string(consent::kMaxServerResponse - 30, 'x') + "\""), true, ""},
        {allowing("\"" + std::string(consent::kMaxServerResponse, 'x') + "\""), false,
         "answer of 4125 bytes is too large"},
        {allowing("\"" + std::string(10'000'000, 'x') + "\""), false,
         "answer of 10000029 bytes is too large"},
        {allowing(nested(255)), true, ""},
        {allowing(nested(256)), false, "the document is nested deeper than 256 levels"},
    };
    for (const auto& c : vpnCases) {
        SCOPED_TRACE(c.body.size());
        std::string error;
        EXPECT_EQ(consent::ReadServerResponse(c.body, &error).isValidUser, c.allowed);
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(consent::ReadGdprData(R"({"data":)" + nested(100000) + "}", &error));
    EXPECT_EQ(error, "the document is nested deeper than 256 levels");
}

}  // namespace
