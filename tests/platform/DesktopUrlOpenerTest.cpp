// Opening addresses on the desktop: form-style escaping, and the scheme check that keeps
// anything but web and mail addresses from reaching the system.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/desktop/DesktopUrlOpener.h"

namespace tv {
namespace {

TEST(DesktopUrlOpener, EscapesFormStyleKeepingOnlyLettersDigitsAndFourMarks) {
    const DesktopUrlOpener opener(false);
    struct Case {
        std::string text, escaped;
    };
    // A space becomes '+', so a real '+' has to become %2B or the two could not be told apart.
    // Other bytes outside the kept set turn into '%' and two upper-case hex digits, one byte at a
    // time: é is C3 A9 and gives %C3%A9. The text with a NUL passes its length, 7, because a plain
    // literal would end after "nul".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.*", "AZaz09-_.*"},
        {"my picture", "my+picture"},
        {"a+b=c&d?e/f#g%h", "a%2Bb%3Dc%26d%3Fe%2Ff%23g%25h"},
        {"~!'()", "%7E%21%27%28%29"},
        {"line\nnext\ttab", "line%0Anext%09tab"},
        {std::string("nul\0end", 7), "nul%00end"},
        {"caf\xC3\xA9", "caf%C3%A9"},             // é as its two UTF-8 bytes
        {"\xE2\x9C\x93 done", "%E2%9C%93+done"},  // a three-byte character
        {"\xF0\x9F\x8E\xA8", "%F0%9F%8E%A8"},     // a four-byte emoji
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(opener.Escape(c.text), c.escaped) << c.text;
}

TEST(DesktopUrlOpener, HandsOnOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The refused rows pin the rule down: the whole scheme must match, not just its beginning
    // (https-evil), it must start at the first byte (leading space), and a control character
    // anywhere spoils the address (\n, \x7F). Letter case does not matter, as HTTPS shows.
    const Case cases[] = {
        {"https://example.com/levels?id=3", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"mailto:help@example.com?subject=Tilvane%201.0", true},
        {"market://details?id=com.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https-evil://example.com", false},
        {"example.com/page", false},
        {"", false},
        {"://example.com", false},
        {" https://example.com", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7F", false},
        {"; xdg-open https://example.com", false},
    };
    // The quotes in the failure message make an empty address or a leading space visible.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopUrlOpener::IsAllowed(c.url), c.allowed) << '"' << c.url << '"';
}

TEST(DesktopUrlOpener, HeadlessRecordsEveryAddressAndLogsRefusalsWithoutTheirQuery) {
    DesktopUrlOpener opener(false);
    LogCapture log;
    opener.Open("https://example.com/page?token=secret#top");
    opener.Open("file:///home/player/.ssh/id_rsa");
    // A refused address is recorded too, marked as not accepted. The record keeps the full address
    // with query and fragment; only the log is shortened.
    ASSERT_EQ(opener.Requests().size(), 2u);
    EXPECT_EQ(opener.Requests()[0].url, "https://example.com/page?token=secret#top");
    EXPECT_TRUE(opener.Requests()[0].accepted);
    EXPECT_FALSE(opener.Requests()[1].accepted);

    // Contains would also match a longer line, so the check for "secret" below is what proves the
    // query was cut off.
    EXPECT_TRUE(log.Contains("Open address: https://example.com/page"));
    EXPECT_FALSE(log.Contains("secret")) << "a query may carry a token: it stays out of the log";
    EXPECT_TRUE(log.Contains("refused an address with the scheme 'file'"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tv
