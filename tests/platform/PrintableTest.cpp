// Echoed user input: cut to a readable length without splitting a character or an escape, and
// every control byte written out, so a message stays one line a terminal shows as it is.
#include <gtest/gtest.h>

#include <string>

#include "platform/Printable.h"

namespace tv {
namespace {

TEST(Printable, EscapesControlBytesAndKeepsWellFormedUtf8) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Level12", "Level12"},
        {"", ""},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[31mred", "\\x1B[31mred"},  // a colour change
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7F"},
        {"\xC3\xBC"
         "ber \xE2\x82\xAC \xF0\x9F\x8E\xA8",
         "\xC3\xBC"
         "ber \xE2\x82\xAC \xF0\x9F\x8E\xA8"},  // two-, three- and four-byte characters
        {"\xC2\x9B"
         "2J",
         "\\xC2\\x9B2J"},  // the C1 control sequence introducer
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"cut \xE2\x82", "cut \\xE2\\x82"},            // a sequence cut short
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xE2\x82\xAC\x80", "\xE2\x82\xAC\\x80"},     // a stray continuation
    };
    for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(Printable, LongTextIsCutToTheLimitWithAMark) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::string a76(76, 'a');
    const Case cases[] = {
        {"exactly the limit", std::string(80, 'a'), std::string(80, 'a')},
        {"one over", std::string(81, 'a'), a76 + "a..."},
        {"huge", std::string(100000, 'a'), a76 + "a..."},
        // An escape that does not fit before the mark is left out whole.
        {"escape at the cut", a76 + "\n" + std::string(10, 'b'), a76 + "..."},
        // A character of several bytes counts once and is never split.
        {"UTF-8 at the cut", a76 + Repeat("\xC3\xBC", 10), a76 + "\xC3\xBC..."},
        // Escapes count as wide as they are written: twenty of them fill the limit exactly.
        {"escapes fill the limit", std::string(20, '\x01'), Repeat("\\x01", 20)},
        {"escapes over the limit", std::string(21, '\x01'), Repeat("\\x01", 19) + "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.what;
    EXPECT_EQ(Printable(std::string(30, 'x'), 20), std::string(17, 'x') + "...");
}

}  // namespace
}  // namespace tv
