// The program refuses a board it cannot open with one line and exit code 1, before any window:
// a picture it cannot decode, or a name that is not a regular file (never waiting on a pipe).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/BoardLimits.h"
#include "platform/ImageCodec.h"
#include "tests/platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

struct Outcome {
    int code = -1;
    std::string output;
};

// Under `timeout`, so a program stuck on a file it should have refused fails the test (code
// 124) instead of hanging it.
Outcome RunProgram(const std::string& args) {
    std::string cmd =
        "timeout 20 " + std::string(TILVANE_ASSET_DIR) + "/../tilvane --headless " + args + " 2>&1";
    Outcome out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.output.append(buf, n);
    int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(BoardCommandLineTest, UnopenableBoardsEndTheProgramWithOneLineSayingWhy) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("junk.png"), "GIF89a, not a PNG");
    ScratchDir::Write(dir.File("empty.png"), "");
    Result<ImageBytes> big = EncodePng(Bitmap(kMaxBoardSide + 1, 20));
    ASSERT_TRUE(big.ok());
    ScratchDir::Write(dir.File("big.png"), std::string(big->begin(), big->end()));
    ASSERT_EQ(mkfifo(dir.File("pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.png"));
    struct Case {
        std::string args;
        const char* reason;
    };
    const std::string limit = "at most " + std::to_string(kMaxBoardSide) + " pixels a side";
    const Case cases[] = {
        {"--image " + dir.File("junk.png"), "cannot be opened: neither a PNG nor a JPEG"},
        {"--image " + dir.File("empty.png"), "cannot be opened: the file is empty"},
        {"--image " + dir.File("big.png"), limit.c_str()},
        {"--image " + dir.File("missing.png"), "cannot open"},
        {"--image " + dir.File("folder.png"), "folder.png: a directory, not a file"},
        {"--image " + dir.File("pipe.png"), "pipe.png: a named pipe, not a regular file"},
        {"--image /dev/zero", "/dev/zero: a device, not a regular file"},
        {"--level Level1 --image " + dir.File("big.png"), "give one"},
    };
    for (const Case& c : cases) {
        Outcome out = RunProgram("--data-dir " + dir.File("data") + " " + c.args);
        EXPECT_EQ(out.code, 1) << c.args << "\n" << out.output;
        // The decoder's reason and the program's own words make one line, and nothing else.
        EXPECT_EQ(out.output.rfind("tilvane: ", 0), 0u) << out.output;
        EXPECT_EQ(out.output.find('\n'), out.output.size() - 1) << "one line\n" << out.output;
        EXPECT_NE(out.output.find(c.reason), std::string::npos) << out.output;
    }
    Outcome unknown = RunProgram("--data-dir " + dir.File("data") + " --level Level1000");
    EXPECT_EQ(unknown.code, 1) << unknown.output;
    EXPECT_NE(unknown.output.find("no level is named Level1000"), std::string::npos)
        << unknown.output;
}

}  // namespace
}  // namespace tv
