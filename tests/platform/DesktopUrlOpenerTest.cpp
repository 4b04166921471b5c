// Opening addresses on the desktop: form-style escaping, and the scheme check that keeps
// anything but web and mail addresses from reaching the system.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/ScratchDir.h"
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
    const Case cases[] = {
        {"https://example.com/levels?id=3", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"mailto:help@example.com?subject=Tilvane%201.0", true},
        // The feedback mail: an address, a subject and a body, every value escaped.
        {"mailto:help@example.com?subject=Tilvane%20Feedback&body=%0A%0A%0ASent%20From%2C%0AHost",
         true},
        {"MAILTO:help@example.com?Body=hi&SUBJECT=x", true},
        {"mailto:help@example.com", true},
        {"mailto:help@example.com?subject=", true},
        // Any other field reaches the mail program too (some attach a file named in one).
        {"mailto:help@example.com?attach=/home/player/.ssh/id_rsa", false},
        {"mailto:help@example.com?subject=Hi&attachment=file:///etc/passwd", false},
        {"mailto:help@example.com?cc=someone@example.com", false},
        {"mailto:help@example.com?bcc=someone@example.com&body=x", false},
        {"mailto:help@example.com?to=someone@example.com", false},
        {"mailto:help@example.com?%61ttach=/etc/passwd", false},  // "attach", escaped
        {"mailto:help@example.com&attach=/etc/passwd", false},
        {"mailto:help@example.com?subject=a&&body=b", false},
        {"mailto:help@example.com?subject", false},
        {"mailto:help@example.com?subject=a?attach=/etc/passwd", false},
        {"mailto:help@example.com?body=a=b", false},
        {"mailto:help@example.com#attach=/etc/passwd", false},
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
    for (const Case& c : cases)
        EXPECT_EQ(DesktopUrlOpener::IsAllowed(c.url), c.allowed) << '"' << c.url << '"';
}

TEST(DesktopUrlOpener, HeadlessRecordsEveryAddressAndLogsRefusalsWithoutTheirQuery) {
    DesktopUrlOpener opener(false);
    LogCapture log;
    opener.Open("https://example.com/page?token=secret#top");
    opener.Open("file:///home/player/.ssh/id_rsa");
    ASSERT_EQ(opener.Requests().size(), 2u);
    EXPECT_EQ(opener.Requests()[0].url, "https://example.com/page?token=secret#top");
    EXPECT_TRUE(opener.Requests()[0].accepted);
    EXPECT_FALSE(opener.Requests()[1].accepted);

    EXPECT_TRUE(log.Contains("Open address: https://example.com/page"));
    EXPECT_FALSE(log.Contains("secret")) << "a query may carry a token: it stays out of the log";
    EXPECT_TRUE(log.Contains("refused an address with the scheme 'file'"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    opener.Open("mailto:help@example.com?attach=/home/player/.ssh/id_rsa");
    ASSERT_EQ(opener.Requests().size(), 3u);
    EXPECT_FALSE(opener.Requests()[2].accepted);
    EXPECT_TRUE(log.Contains("refused a mail address (only an address with a subject and a body"));
    EXPECT_FALSE(log.Contains("id_rsa"));
}

#ifdef __linux__
// The system's handler gets the address as one argument, run without a shell: a stand-in
// xdg-open first on PATH writes down the arguments it was given, and an address full of shell
// syntax arrives whole and runs nothing.
TEST(DesktopUrlOpener, HandsTheAddressToXdgOpenAsOneArgumentWithoutAShell) {
    test::ScratchDir dir;
    const std::string record = dir.File("args.txt");
    const std::string marker = dir.File("pwned");
    {
        std::ofstream script(dir.File("xdg-open"));
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record << ".tmp\"\n"
               << "mv \"" << record << ".tmp\" \"" << record << "\"\n";
    }
    ASSERT_EQ(chmod(dir.File("xdg-open").c_str(), 0755), 0);
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", (dir.Path() + ":" + saved).c_str(), 1);

    DesktopUrlOpener opener(true);
    const std::string url =
        "https://example.com/a?q=$(touch " + marker + ")&x=`id`;touch " + marker + "|'\"";
    opener.Open("file:///etc/passwd");  // refused: never reaches the handler
    opener.Open(url);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    setenv("PATH", saved.c_str(), 1);

    EXPECT_EQ(test::ScratchDir::Read(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing in the address ran";
}
#endif

}  // namespace
}  // namespace tv
