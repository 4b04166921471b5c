// JSON helpers never throw, whatever the text.
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace tv {
namespace {

// Checks that Json::Parse reports its outcome through a result the caller can test, a document or
// an error text, and that Json::Dump turns even text with broken UTF-8 into a string.
TEST(JsonTest, ParsesDocuments) {
    auto doc = Json::Parse(R"({"levelsData":[{"Level":"Server1Level","Category":"Animals"}]})");
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ((*doc)["levelsData"][0]["Level"], "Server1Level");
}

TEST(JsonTest, BadTextFailsWithTheParserReason) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "\xff\xfe", "nul", "[1] trailing"}) {
        SCOPED_TRACE(text);
        auto doc = Json::Parse(text);
        ASSERT_FALSE(doc.ok());
        EXPECT_NE(doc.error().find("parse error"), std::string::npos) << doc.error();
    }
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    nlohmann::json value = {{"name", std::string("Level\xff")}};
    std::string text;
    ASSERT_NO_THROW(text = Json::Dump(value));
    // The byte 0xFF cannot occur in valid UTF-8, so it comes out as EF BF BD, the encoding of
    // U+FFFD.
    EXPECT_EQ(text, "{\"name\":\"Level\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace tv
