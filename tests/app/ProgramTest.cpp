// The `tilvane` program run as a child process, as a player's script or CI would run it: a
// headless script that clicks, screenshots and dumps; progress kept across launches; the exit
// codes and messages of bad options and bad scripts; and SIGTERM in the middle of a script.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::ProgramPath;
using test::ScratchDir;
using test::Tilvane;

// The program running beside the test, for what needs it alive: signals. Killed if still
// running when the test lets go of it.
struct Child {
    pid_t pid;

    explicit Child(pid_t id) : pid(id) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool WaitForFile(const std::string& path, std::chrono::seconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!fs::exists(path)) {
            if (std::chrono::steady_clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // The exit code, or -1 when it did not end in time (it is killed) or ended by a signal.
    int Wait(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

Child Start(const ScratchDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> words = {ProgramPath()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, dir.File("stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, dir.File("stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return Child(pid);
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
        ASSERT_FALSE(dir.Path().empty());
    }
    Outcome Headless(const std::string& script) {
        ScratchDir::Write(dir.File("script.txt"), script);
        return Tilvane(dir, {"--headless", "--data-dir", dir.File("data"), "--script",
                             dir.File("script.txt")});
    }
    ScratchDir dir;
};

// Paths of the shown, interactable buttons in a tree dump, in tree order.
std::vector<std::string> ShownButtons(const std::string& tree) {
    std::vector<std::string> path, found;
    size_t pos = 0;
    bool lastShown = false;
    while (pos < tree.size()) {
        size_t end = tree.find('\n', pos);
        std::string line = tree.substr(pos, end - pos);
        pos = end == std::string::npos ? tree.size() : end + 1;
        size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#') continue;
        if (line.compare(indent, 2, "- ") == 0) {
            if (lastShown && line.find("- Button interactable=true") != std::string::npos) {
                std::string joined;
                for (const std::string& p : path) joined += (joined.empty() ? "" : "/") + p;
                found.push_back(joined);
            }
            continue;
        }
        path.resize(indent / 2);
        path.push_back(line.substr(indent, line.find(" [") - indent));
        lastShown = line.find(" [shown]") != std::string::npos;
    }
    return found;
}

TEST_F(ProgramTest, HeadlessScriptClicksScreenshotsAndDumps) {
    // The main screen is the game's and changes as the game grows, so the test looks at what
    // is on it once it has settled (the splash's second, then the board fades in) and clicks a
    // button it finds there. The first opening of a level shows the how-to-play panel, once per
    // installation; the look is taken on a later launch, as the clicks below are.
    ASSERT_EQ(Headless("wait 3\nquit\n").code, 0);
    Outcome look = Headless("wait 3\ndump-tree before.txt\nquit\n");
    ASSERT_EQ(look.code, 0) << look.err;
    std::vector<std::string> buttons = ShownButtons(ScratchDir::Read(dir.File("before.txt")));
    ASSERT_FALSE(buttons.empty()) << "the main screen shows no button";

    fs::create_directory(dir.File("out"));
    bool clicked = false;
    for (const std::string& button : buttons) {
        Outcome run = Headless("wait 3\nclick " + button +
                               "\nscreenshot out/shot.png\ndump-tree tree.txt\n"
                               "dump-prefs prefs.json\ndump-analytics events.jsonl\nquit\n");
        ASSERT_EQ(run.code, 0) << button << ": " << run.err;
        // A button that ends the game (a back or quit control) ends the script with it.
        if (!fs::exists(dir.File("tree.txt"))) continue;
        clicked = true;
        const std::string tree = ScratchDir::Read(dir.File("tree.txt"));
        EXPECT_EQ(tree.rfind("# selected: " + button + "\n", 0), 0u)
            << "the click went through the event system: " << tree.substr(0, 200);
        break;
    }
    ASSERT_TRUE(clicked) << "every button on the main screen ended the program";

    auto png = ScratchDir::Read(dir.File("out/shot.png"));
    auto image = DecodePng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->Width(), 540);
    EXPECT_EQ(image->Height(), 960);

    auto prefs = Json::Parse(ScratchDir::Read(dir.File("prefs.json")));
    ASSERT_TRUE(prefs) << prefs.error();
    ASSERT_TRUE(prefs->is_array());
    for (const auto& entry : prefs.value()) {
        ASSERT_TRUE(entry.contains("key") && entry.contains("value")) << entry.dump();
        const std::string type = entry.value("type", "");
        EXPECT_TRUE(type == "int" || type == "float" || type == "string") << entry.dump();
    }
    const std::string events = ScratchDir::Read(dir.File("events.jsonl"));
    for (size_t at = 0, end; at < events.size(); at = end + 1) {
        end = events.find('\n', at);
        auto line = Json::Parse(events.substr(at, end - at));
        ASSERT_TRUE(line && line->contains("name")) << events;
    }
}

// The component lines of one kind in a tree dump ("- MusicPlayer track=..."), in tree order.
std::vector<std::string> ComponentLines(const std::string& tree, const std::string& kind) {
    std::vector<std::string> lines;
    const std::string mark = "- " + kind + " ";
    for (size_t at = 0, end; at < tree.size(); at = end + 1) {
        end = tree.find('\n', at);
        if (end == std::string::npos) end = tree.size();
        const std::string line = tree.substr(at, end - at);
        if (line.find(mark) != std::string::npos || line.ends_with("- " + kind))
            lines.push_back(line);
    }
    return lines;
}

TEST_F(ProgramTest, StartsAtTheSplashAndLandsOnTheMainScreenWithItsMusic) {
    Outcome run = Headless(
        "frames 2\n"
        "expect screen Splash\n"
        "expect pref LevelCompleteReview 0\n"
        "dump-tree splash.txt\n"
        "wait 1.1\n"
        "expect screen Game\n"
        "dump-tree game.txt\n"
        "reload\n"
        "expect screen Game\n"
        "dump-tree reloaded.txt\n"
        "quit\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string splash = ScratchDir::Read(dir.File("splash.txt"));
    EXPECT_EQ(ComponentLines(splash, "mySplash").size(), 1u) << splash.substr(0, 400);
    EXPECT_TRUE(ComponentLines(splash, "GameManager").empty());

    const std::string game = ScratchDir::Read(dir.File("game.txt"));
    EXPECT_TRUE(ComponentLines(game, "mySplash").empty()) << "the splash is gone";
    EXPECT_EQ(ComponentLines(game, "GameManager").size(), 1u);
    const std::vector<std::string> music = ComponentLines(game, "MusicPlayer");
    ASSERT_EQ(music.size(), 1u) << game.substr(0, 400);
    EXPECT_NE(music[0].find("track=\"music_1\" playing=true plays=1"), std::string::npos)
        << music[0];

    // After a reload of the main screen the same track plays on, never started again.
    const std::string reloaded = ScratchDir::Read(dir.File("reloaded.txt"));
    EXPECT_EQ(ComponentLines(reloaded, "MusicPlayer"), music);
    EXPECT_EQ(ComponentLines(reloaded, "GameManager").size(), 1u);
}

TEST_F(ProgramTest, AHeadlessScriptWithoutQuitEndsTheProgram) {
    Outcome run = Headless("frames 3\n");
    EXPECT_EQ(run.code, 0) << run.err;
}

// Headless, nothing but a script could ever end the run: without one the game starts as it
// would in a window, says that it ends there, and ends.
TEST_F(ProgramTest, HeadlessWithoutAScriptStopsAfterTheSplashAndSaysSo) {
    Outcome run = Tilvane(dir, {"--headless", "--data-dir", dir.File("data")}, 60);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("--headless without --script"), std::string::npos) << run.err;
    EXPECT_NE(ScratchDir::Read(dir.File("data/tilvane.log")).find("Preferences: loaded"),
              std::string::npos)
        << "the game started";
}

TEST_F(ProgramTest, ScriptMistakesAreReportedBeforeAnythingRuns) {
    Outcome run = Headless("frames 1\nwait 1\nfly 3\n");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("script.txt:3: unknown action 'fly'"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir.File("data"))) << "the game never started";

    // Failures that only running can find stop the script with code 1.
    run = Headless("frames 1\nclick Nowhere\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("script.txt:2: no object 'Nowhere'"), std::string::npos) << run.err;
    // A missing folder is made; a folder that cannot be (a file is in its way) fails.
    run = Headless("frames 1\nscreenshot script.txt/shot.png\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("script.txt:2: "), std::string::npos) << run.err;
    // F fills the whole board: a debug key, refused with the option it needs.
    run = Headless("frames 1\nkey f\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("script.txt:2: key f (the whole board fills itself) needs --debug-keys"),
              std::string::npos)
        << run.err;
}

TEST_F(ProgramTest, BadOptionsGiveOneLineAndTheUsageWithCode2) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--size", "10x10"}, "--size: each side must be"},
        {{"--size", "540by960"}, "--size: '540by960' is not WIDTHxHEIGHT"},
        {{"--fixed-dt", "0"}, "--fixed-dt: must be from 0.001 to 1 second"},
        {{"--fixed-dt", "1e-45"}, "--fixed-dt: must be from 0.001 to 1 second"},  // stops time
        {{"--fixed-dt", "0.0009"}, "--fixed-dt: must be from 0.001"},
        {{"--fixed-dt", "1.01"}, "--fixed-dt: must be from 0.001"},
        {{"--fixed-dt", "fast"}, "--fixed-dt: 'fast' is not a number"},
        {{"--now", "2025-13-01"}, "--now: "},
        {{"--now", "2025-03-10t08:30"}, "--now: expected ' ' or 'T'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir"}, "--data-dir needs DIR"},
        {{"--bucket", "ftp://host/b"}, "--bucket: bucket 'ftp://host/b': only file://"},
        {{"--bucket", "https://user:secret@host/b"}, "credentials do not belong"},
        {{"--bucket", "https://host/b?x=1"}, "takes no query"},
        {{"--bucket", "file://relative"}, "needs an absolute folder"},
        {{"--offline=yes"}, "--offline takes no value"},
    };
    for (const Case& c : cases) {
        // A value accepted by mistake would start the game and keep it running.
        Outcome run = Tilvane(dir, c.args, 20);
        EXPECT_EQ(run.code, 2) << c.args[0];
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(first.rfind("tilvane: ", 0), 0u) << run.err;
        EXPECT_NE(first.find(c.reason), std::string::npos) << first;
        EXPECT_NE(run.err.find("usage: tilvane"), std::string::npos);
    }
}

TEST_F(ProgramTest, FrameTimeAndDateOptionsAcceptTheirWholeRange) {
    ScratchDir::Write(dir.File("script.txt"), "frames 2\nquit\n");
    const std::vector<std::vector<std::string>> accepted = {
        {"--fixed-dt", "0.001"},         {"--fixed-dt", "1"},
        {"--now", "2025-03-10"},         {"--now", "2025-03-10 08:30"},
        {"--now", "2025-03-10T08:30"},   {"--now", "2025-03-10T08:30:15"},
        {"--now", "2025-03-10 08:30:15"}};
    for (const std::vector<std::string>& option : accepted) {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.File("data"), "--script",
                                         dir.File("script.txt")};
        args.insert(args.end(), option.begin(), option.end());
        Outcome run = Tilvane(dir, args);
        EXPECT_EQ(run.code, 0) << option[0] << " " << option[1] << ": " << run.err;
    }
}

// A folder used to abort the program with an uncaught exception (and a pipe to block it).
TEST_F(ProgramTest, AScriptThatIsNotARegularFileIsRefusedWithCode2) {
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
    struct Case {
        std::string script;
        const char* reason;
    };
    const Case cases[] = {
        {dir.File("folder"), "cannot read the script: a directory, not a file"},
        {dir.File("pipe.txt"), "cannot read the script: a named pipe, not a regular file"},
        {"/dev/zero", "cannot read the script: a device, not a regular file"},
        {dir.File("missing.txt"), "cannot read the script: No such file or directory"},
    };
    for (const Case& c : cases) {
        Outcome run = Tilvane(dir, {"--headless", "--script", c.script}, 20);
        EXPECT_EQ(run.code, 2) << c.script << ": " << run.err;
        EXPECT_EQ(run.err, c.script + ": " + c.reason + "\n");
    }
}

// Options, script words and file names come back in messages cut short, control bytes written
// out, so a hostile or mistaken value cannot flood or steer the terminal.
TEST_F(ProgramTest, AnUnusableDataDirectoryIsOneLineWithItsReasonAndCode1) {
    ScratchDir::Write(dir.File("plain"), "a file, not a folder");
    Outcome run = Tilvane(dir, {"--headless", "--data-dir", dir.File("plain/data")}, 20);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.rfind("tilvane: data directory ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Not a directory"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(ProgramTest, EchoedInputIsCutAndEscaped) {
    const std::string nasty = "\x1b[2J\x1b]0;title\x07" + std::string(100000, 'x');
    ScratchDir::Write(dir.File("word.txt"), "tap 1 " + nasty + "\n");
    ScratchDir::Write(dir.File("click.txt"), "frames 1\nclick " + nasty + "\n");
    const std::string data = dir.File("data");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {{"--headless", "--data-dir", data, "--level", nasty}, 1},
        {{"--headless", "--image", "/no/such/" + nasty}, 1},
        {{"--size", nasty}, 2},
        {{"--fixed-dt", nasty}, 2},
        {{"--now", nasty}, 2},
        {{nasty}, 2},
        {{"--" + nasty}, 2},
        {{"--headless", "--script", dir.File(nasty)}, 2},
        {{"--headless", "--data-dir", data, "--script", dir.File("word.txt")}, 2},
        {{"--headless", "--data-dir", data, "--script", dir.File("click.txt")}, 1},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.size() > 1 ? c.args[c.args.size() - 2] : "an argument";
        Outcome run = Tilvane(dir, c.args);
        EXPECT_EQ(run.code, c.code) << what;
        EXPECT_NE(run.err.find("..."), std::string::npos) << what << ": the value is cut";
        EXPECT_NE(run.err.find("\\x1B[2J"), std::string::npos) << what << ": ESC is written out";
        EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << what;
        for (size_t at = 0, end; at < run.err.size(); at = end + 1) {
            end = run.err.find('\n', at);
            if (end == std::string::npos) end = run.err.size();
            EXPECT_LT(end - at, 400u) << what << ": " << run.err.substr(at, 200);
        }
    }
}

// Ends the long action with SIGTERM once the script has reached it, as a shutdown or Ctrl-C
// would: the program must stop within a frame or so, as its frame loop does, with what was
// coloured before on disk.
TEST_F(ProgramTest, SigtermEndsEveryLongActionWithTheProgressCommitted) {
    const char* actions[] = {"wait 600", "hold 600", "drag 100 300 400 600 600",
                             "pinch 270 480 100 300 600"};
    for (const char* action : actions) {
        SCOPED_TRACE(action);
        std::error_code ignored;
        fs::remove_all(dir.File("data"), ignored);
        fs::remove(dir.File("reached.json"), ignored);
        // F fills every cell: the level is finished and stored before the long action starts
        // (the splash's second and the board's opening come first).
        ScratchDir::Write(
            dir.File("long.txt"),
            std::string("wait 2.5\nkey f\nframes 3\ndump-prefs reached.json\n") + action + "\n");
        Child child = Start(dir, {"--headless", "--debug-keys", "--data-dir", dir.File("data"),
                                  "--level", "Level1", "--script", dir.File("long.txt")});
        ASSERT_GT(child.pid, 0);
        ASSERT_TRUE(child.WaitForFile(dir.File("reached.json"), std::chrono::seconds(120)))
            << ScratchDir::Read(dir.File("stderr"));
        kill(child.pid, SIGTERM);
        EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 0) << ScratchDir::Read(dir.File("stderr"));
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.File("data/" + std::string(PreferenceStore::kFileName))));
        EXPECT_EQ(store.GetString("Level1_Completed"), "Yes");
    }
}

TEST_F(ProgramTest, HelpListsEveryOption) {
    Outcome run = Tilvane(dir, {"--help"});
    EXPECT_EQ(run.code, 0);
    for (const char* option :
         {"--data-dir DIR", "--size WxH", "--headless", "--fixed-dt SECONDS", "--script FILE",
          "--now DATE", "--bucket URL", "--offline", "--debug-keys", "--level NAME", "--image FILE",
          "--grid N", "--colors K|all", "--pictures DIR", "--version", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(ProgramTest, VersionPrintsTheBuildsVersionAndStartsNothing) {
    Outcome run = Tilvane(dir, {"--version", "--data-dir", dir.File("data")});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, std::string("tilvane ") + TILVANE_VERSION + "\n");
    EXPECT_FALSE(fs::exists(dir.File("data"))) << "no engine started, no data directory made";
}

}  // namespace
}  // namespace tv
