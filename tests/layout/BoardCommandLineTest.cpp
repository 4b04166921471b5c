// The program refuses a board it cannot open with one line and exit code 1, before any window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/ImageCodec.h"
#include "tests/platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

struct Outcome {
    int code = -1;
    std::string output;
};

Outcome RunProgram(const std::string& args) {
    std::string cmd = std::string(TILVANE_ASSET_DIR) + "/../tilvane --headless " + args + " 2>&1";
    Outcome out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.output.append(buf, n);
    int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(BoardCommandLineTest, UnopenableBoardsEndTheProgramWithTheirReason) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("junk.png"), "GIF89a, not a PNG");
    Result<ImageBytes> big = EncodePng(Bitmap(600, 20));
    ASSERT_TRUE(big.ok());
    ScratchDir::Write(dir.File("big.png"), std::string(big->begin(), big->end()));
    struct Case {
        std::string args;
        const char* reason;
    };
    const Case cases[] = {
        {"--image " + dir.File("junk.png"), "cannot be opened"},
        {"--image " + dir.File("big.png"), "at most 512 pixels a side"},
        {"--image " + dir.File("missing.png"), "cannot open"},
        {"--level Level1 --image " + dir.File("big.png"), "give one"},
    };
    for (const Case& c : cases) {
        Outcome out = RunProgram("--data-dir " + dir.File("data") + " " + c.args);
        EXPECT_EQ(out.code, 1) << c.args << "\n" << out.output;
        // One line of the program's own says why (the decoder may log its warning first).
        size_t line = out.output.rfind("tilvane: ");
        ASSERT_NE(line, std::string::npos) << out.output;
        EXPECT_EQ(out.output.find("tilvane: "), line) << "a single reason\n" << out.output;
        EXPECT_NE(out.output.find(c.reason, line), std::string::npos) << out.output;
        EXPECT_EQ(out.output.find('\n', line), out.output.size() - 1) << out.output;
    }
    Outcome unknown = RunProgram("--data-dir " + dir.File("data") + " --level Level1000");
    EXPECT_EQ(unknown.code, 1) << unknown.output;
    EXPECT_NE(unknown.output.find("no level is named Level1000"), std::string::npos)
        << unknown.output;
}

}  // namespace
}  // namespace tv
