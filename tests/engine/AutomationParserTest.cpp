// The script parser: what a good script turns into, and the "file:line: message" report of
// every kind of mistake, found before anything runs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/automation/ScriptParser.h"

namespace tv {
namespace {

// Fixes the two things a script's text cannot supply: the name play.txt, which begins the error
// reports, and the folder /scripts, against which relative output paths are resolved.
Result<Script> Parse(const std::string& text) {
    return ScriptParser::Parse(text, "play.txt", "/scripts");
}

TEST(AutomationParser, ReadsActionsSkippingCommentsAndBlankLines) {
    auto script = Parse(
        "# a comment\n"
        "\n"
        "tap 10 20   # trailing comment\n"
        "drag 1 2 3 4\n"
        "drag 1 2 3 4 0.5\n"
        "  pinch 270 480 100 300\r\n"
        "wheel -2 100 200\n"
        "key Back\n"
        "type Hello # not a comment\n"
        "click Menu/Play Button\n"
        "frames 3\n"
        "screenshot shots/a.png\n"
        "dump-prefs /tmp/p.json\n"
        "expect pref Name Ann Lee\n"
        "quit\n");
    ASSERT_TRUE(script) << script.error();
    const auto& a = script->actions;
    // The script has 15 lines; the comment and the blank line give no action, which leaves 13.
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].kind, ActionKind::Tap);
    EXPECT_EQ(a[0].line, 3);
    // Two numbers and no error also show that the trailing comment was cut off before the
    // arguments were counted.
    EXPECT_EQ(a[0].numbers, (std::vector<float>{10, 20}));
    EXPECT_EQ(a[1].numbers.size(), 4u) << "the drag's duration is optional";
    EXPECT_EQ(a[2].numbers.back(), 0.5f);
    // This line starts with spaces and ends in a carriage return and a newline, and neither may
    // disturb the parsing.
    EXPECT_EQ(a[3].kind, ActionKind::Pinch);
    EXPECT_EQ(a[4].numbers, (std::vector<float>{-2, 100, 200}));
    EXPECT_EQ(a[5].key, Key::Escape) << "back is the escape key, any case";
    EXPECT_EQ(a[6].text, "Hello # not a comment") << "typed text is taken verbatim";
    // A click target runs to the end of the line, so an object name may contain spaces.
    EXPECT_EQ(a[7].text, "Menu/Play Button");
    EXPECT_EQ(a[8].numbers, (std::vector<float>{3}));
    EXPECT_EQ(a[9].text, "/scripts/shots/a.png") << "relative to the script's folder";
    // An absolute path is kept as written, without the script's folder in front.
    EXPECT_EQ(a[10].text, "/tmp/p.json");
    // The expected value Ann Lee arrives as two words after the name, not as one string.
    EXPECT_EQ(a[11].words, (std::vector<std::string>{"pref", "Name", "Ann", "Lee"}));
    EXPECT_EQ(a[12].kind, ActionKind::Quit);
}

TEST(AutomationParser, ReadsTheScreenActions) {
    auto script = Parse("expect screen Splash\nreload\n");
    ASSERT_TRUE(script) << script.error();
    const auto& a = script->actions;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].kind, ActionKind::Expect);
    EXPECT_EQ(a[0].words, (std::vector<std::string>{"screen", "Splash"}));
    EXPECT_EQ(a[1].kind, ActionKind::Reload);
    EXPECT_EQ(a[1].line, 2);
}

TEST(AutomationParser, ReadsPermissionAnswersAndLogAndToastExpectations) {
    auto script = Parse(
        "permission grant\npermission deny-forever\nawait 5 log Fetch completed\n"
        "expect toast You can play new levels now\n");
    ASSERT_TRUE(script) << script.error();
    const auto& a = script->actions;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].kind, ActionKind::Permission);
    EXPECT_EQ(a[0].text, "grant");
    EXPECT_EQ(a[1].text, "deny-forever");
    EXPECT_EQ(a[2].kind, ActionKind::Await);
    // The seconds are not among the words: they hold just the expectation, in the form that a
    // plain expect gives.
    EXPECT_EQ(a[2].words, (std::vector<std::string>{"log", "Fetch", "completed"}));
    EXPECT_EQ(a[3].words.front(), "toast");
}

// One faulty script with the report it must cause. The name also becomes the test's name, so it
// has to be unique and made of letters, digits or underscores, as GoogleTest requires. The line
// counts from 1.
struct BadLine {
    const char* name;
    const char* script;
    int line;
    const char* message;  // a fragment of the reason
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.name;
}

// Adds nothing of its own; it ties the table's row type to the parameterised test.
class AutomationParserErrors : public ::testing::TestWithParam<BadLine> {};

// Runs once for each row of the table. The line is checked as an exact prefix and the reason as a
// fragment, so a row need not repeat the usage text that may follow.
TEST_P(AutomationParserErrors, ReportTheLineAndTheReason) {
    const BadLine& bad = GetParam();
    auto script = Parse(bad.script);
    ASSERT_FALSE(script) << "should not parse: " << bad.script;
    const std::string prefix = "play.txt:" + std::to_string(bad.line) + ": ";
    // Searching backwards from position 0 can match at the very start or nowhere, so a result of 0
    // means that the report begins with the prefix.
    EXPECT_EQ(script.error().rfind(prefix, 0), 0u) << script.error();
    EXPECT_NE(script.error().find(bad.message), std::string::npos) << script.error();
}

// The line in a row counts blank and valid lines too: MissingArgument has two empty lines before
// its tap and expects 3. Two kinds of large number are told apart: 1e999 does not fit the number
// type and is reported as not a number, while 1e30 is read and then refused by the argument's own
// bound. Await checks its seconds and also the expectation behind them, with the same message as
// expect. The function at the end turns the row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomationParserErrors,
    ::testing::Values(
        BadLine{"UnknownAction", "tap 1 2\njump 3 4\n", 2, "unknown action 'jump'"},
        BadLine{"NotANumber", "tap 1 x\n", 1, "'x' is not a number"},
        BadLine{"NumberOutOfRange", "tap 1 1e999\n", 1, "'1e999' is not a number"},
        BadLine{"MissingArgument", "\n\ntap 1\n", 3, "tap is missing an argument (usage: tap X Y)"},
        BadLine{"TooManyArguments", "tap 1 2 3\n", 1, "too many arguments"},
        BadLine{"DragMissingEnd", "drag 1 2 3\n", 1, "missing an argument"},
        BadLine{"NegativeWait", "wait -1\n", 1, "must not be negative"},
        BadLine{"ZeroPinchDistance", "pinch 1 2 0 10\n", 1, "must be above 0"},
        BadLine{"WheelWithHalfAPoint", "wheel 1 200\n", 1, "NOTCHES alone or NOTCHES X Y"},
        BadLine{"FractionalFrames", "frames 2.5\n", 1, "not a whole number"},
        BadLine{"ZeroFrames", "frames 0\n", 1, "not a whole number"},
        BadLine{"UnknownKey", "key F\nkey home\n", 2, "unknown key 'home'"},
        BadLine{"ClickWithoutTarget", "click\n", 1, "click needs an argument"},
        BadLine{"ClickWithOnlyAComment", "click # only a comment\n", 1, "click needs an argument"},
        BadLine{"TypeWithoutText", "type\n", 1, "type needs an argument"},
        BadLine{"ScreenshotNotPng", "screenshot shot.jpg\n", 1, "writes a .png file"},
        BadLine{"DumpWithoutFile", "dump-tree\n", 1, "missing an argument"},
        BadLine{"UnknownExpectation", "expect visible A\n", 1, "unknown expectation 'visible'"},
        BadLine{"ExpectWithoutValue", "expect pref Key\n", 1,
                "needs a name and the expected value"},
        BadLine{"QuitWithArgument", "quit now\n", 1, "too many arguments"},
        BadLine{"AwaitWithoutSeconds", "await shown A\n", 1, "await is missing an argument"},
        BadLine{"AwaitWordForSeconds", "await soon shown A\n", 1, "'soon' is not a number"},
        BadLine{"AwaitForEver", "await 1e9 shown A\n", 1, "await: SECONDS must be at most 3600"},
        BadLine{"AwaitNothing", "await 5 visible A\n", 1, "unknown expectation 'visible'"},
        BadLine{"UnknownAppEvent", "app sleep\n", 1, "unknown app event 'sleep'"},
        BadLine{"AppWithoutEvent", "app\n", 1, "missing an argument"},
        BadLine{"UnknownPermissionAnswer", "permission maybe\n", 1,
                "unknown permission answer 'maybe'"},
        BadLine{"PermissionWithoutAnswer", "permission\n", 1, "missing an argument"},
        BadLine{"ExpectToastWithoutText", "expect toast\n", 1, "missing an argument"},
        BadLine{"SlideWithoutValue", "slide CamPixelSlider\n", 1, "missing an argument"},
        BadLine{"SlideToAWord", "slide CamPixelSlider high\n", 1, "'high' is not a number"},
        BadLine{"ExpectPictureWithoutSize", "expect picture N2.jpg 50\n", 1,
                "expect picture takes FILE WIDTH HEIGHT"},
        BadLine{"ExpectFileWithTwoNames", "expect file a.png b.png\n", 1, "takes one FILE"},
        BadLine{"ReloadWithArgument", "reload Game\n", 1, "reload has too many arguments"},
        BadLine{"ExpectScreenWithoutName", "expect screen\n", 1, "missing an argument"},
        BadLine{"ExpectTwoScreens", "expect screen Splash Game\n", 1,
                "expect screen takes one NAME"},
        // Numbers beyond these bounds would run for ever or reach the input code as values no
        // screen has; each is refused with its argument's name.
        BadLine{"WaitForEver", "wait 1e30\n", 1, "wait: SECONDS must be at most 3600"},
        BadLine{"WaitJustOverAnHour", "frames 1\nwait 3600.5\n", 2, "SECONDS must be at most"},
        BadLine{"HoldTooLong", "hold 4000\n", 1, "hold: SECONDS must be at most 3600"},
        BadLine{"DragTooLong", "drag 1 2 3 4 1e8\n", 1, "drag: SECONDS must be at most 3600"},
        BadLine{"PinchTooLong", "pinch 1 2 3 4 7200\n", 1, "pinch: SECONDS must be at most"},
        BadLine{"TapFarAway", "tap 3e38 3e38\n", 1, "tap: X must be -100000 to 100000 pixels"},
        BadLine{"PressFarBelow", "press 0 -100001\n", 1, "press: Y must be -100000 to 100000"},
        BadLine{"MoveFarAway", "move 1e6 0\n", 1, "move: X must be"},
        BadLine{"ReleaseFarAway", "release 0 1e6\n", 1, "release: Y must be"},
        BadLine{"DragEndFarAway", "drag 0 0 0 2e5\n", 1, "drag: Y2 must be -100000 to 100000"},
        BadLine{"PinchCentreFarAway", "pinch 1e9 2 3 4\n", 1, "pinch: CX must be"},
        BadLine{"PinchTooWide", "pinch 1 2 3e38 10\n", 1, "FROM_DIST must be at most 100000"},
        BadLine{"PinchToTooWide", "pinch 1 2 10 100001\n", 1, "TO_DIST must be at most 100000"},
        BadLine{"WheelSpunForEver", "wheel 1e30\n", 1, "wheel: NOTCHES must be -100 to 100"},
        BadLine{"WheelTooFarBack", "wheel -101\n", 1, "NOTCHES must be -100 to 100"},
        BadLine{"WheelOverAFarPoint", "wheel 1 100001 5\n", 1, "wheel: X must be"},
        BadLine{"TooManyFrames", "frames 2e7\n", 1, "not a whole number from 1 to 10000000"},
        // Words are echoed cut and escaped, so the report stays one readable line.
        BadLine{"LongWordIsCut",
                "tap 1 "
                "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                "xxxxxxxxxx\n",
                1,
                "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"
                " is not a number"},
        BadLine{"ControlBytesAreEscaped", "jump\x1b[2J\n", 1, "unknown action 'jump\\x1B[2J'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the refusals in the table: the limits themselves belong to the allowed range.
// A wait of 3600 passes where 3600.5 fails, and a wheel of -100 passes where -101 fails. Holding
// for 0 seconds is allowed, while a pinch distance has to be above 0, so 0.5 stands in for a small
// one. The wheel appears both with a point and without. Eight lines must give eight actions.
TEST(AutomationParser, NumbersAtTheirBoundsAreAccepted) {
    auto script = Parse(
        "wait 3600\n"
        "hold 0\n"
        "tap 100000 -100000\n"
        "drag -100000 0 100000 0 3600\n"
        "pinch 0 0 100000 0.5 3600\n"
        "wheel -100 0 0\n"
        "wheel 100\n"
        "frames 10000000\n");
    ASSERT_TRUE(script) << script.error();
    EXPECT_EQ(script->actions.size(), 8u);
}

// Three good lines come before the bad one, yet the result holds an error and no partial script,
// so a caller cannot run the first actions of a broken script. The whole message is compared here,
// which also rules out extra text after the reason.
TEST(AutomationParser, AMistakeLateInTheScriptFailsTheWholeScript) {
    auto script = Parse("tap 1 2\nscreenshot a.png\nwait 1\nbogus\n");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(), "play.txt:4: unknown action 'bogus'");
}

// ParseFile reads from disk, so the failure has no line to point at; the report has to name the
// path instead.
TEST(AutomationParser, AMissingFileIsReported) {
    auto script = ScriptParser::ParseFile("/nonexistent/dir/script.txt");
    ASSERT_FALSE(script);
    EXPECT_NE(script.error().find("/nonexistent/dir/script.txt"), std::string::npos);
}

// A folder used to escape as an exception from the stream that read it and abort the program.
TEST(AutomationParser, WhatIsNotARegularFileIsRefusedWithItsReason) {
    // The path is a string because the expected report is built by appending to it.
    struct Case {
        std::string path;
        const char* reason;
    };
    // A folder can be opened on some systems and then fails on reading, and /dev/zero never comes
    // to an end, so reading it whole would not finish. The last reason is the system's own wording
    // for a path that does not exist.
    const Case cases[] = {
        {TILVANE_SOURCE_DIR, "cannot read the script: a directory, not a file"},
        {"/dev/zero", "cannot read the script: a device, not a regular file"},
        {"/nonexistent/dir/script.txt", "cannot read the script: No such file or directory"},
    };
    for (const Case& c : cases) {
        Result<Script> script = ScriptParser::ParseFile(c.path);
        ASSERT_FALSE(script) << c.path;
        // The full report is compared: the path, a colon and the reason, with no line number,
        // since no line of a script was read.
        EXPECT_EQ(script.error(), c.path + ": " + c.reason);
    }
}

}  // namespace
}  // namespace tv
