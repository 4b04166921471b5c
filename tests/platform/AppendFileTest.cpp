// The log and the analytics file are appended to only when they are plain files of the data
// directory: a symbolic link planted there must not make the game append to the file it points
// at, and a FIFO must not block the start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

struct Appender {
    const char* name;
    std::function<void(const std::string& path)> setFile;
    std::function<void()> write;  // something that reaches the file when one is open
};

void PrintTo(const Appender& appender, std::ostream* out) {
    *out << appender.name;
}

class AppendFileTest : public ::testing::TestWithParam<Appender> {
protected:
    void TearDown() override { GetParam().setFile(""); }
    ScratchDir dir_;
};

TEST_P(AppendFileTest, AppendsToAPlainFile) {
    const std::string path = dir_.File("out");
    ScratchDir::Write(path, "earlier\n");
    GetParam().setFile(path);
    GetParam().write();
    GetParam().setFile("");
    const std::string text = ScratchDir::Read(path);
    EXPECT_EQ(text.rfind("earlier\n", 0), 0u);
    EXPECT_GT(text.size(), 8u);
}

TEST_P(AppendFileTest, DoesNotFollowAPlantedLink) {
    const std::string target = dir_.File("elsewhere");
    ScratchDir::Write(target, "someone else's file\n");
    const std::string path = dir_.File("out");
    fs::create_symlink(target, path);
    LogCapture log;
    GetParam().setFile(path);
    GetParam().write();
    GetParam().setFile("");
    EXPECT_EQ(ScratchDir::Read(target), "someone else's file\n");
    EXPECT_TRUE(log.Contains("symbolic link")) << "the refusal is logged";
}

TEST_P(AppendFileTest, DoesNotBlockOnAFifo) {
    const std::string path = dir_.File("out");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    GetParam().setFile(path);  // would wait for a reader forever if opened as it is
    GetParam().write();
    GetParam().setFile("");
    EXPECT_TRUE(fs::is_fifo(path));
}

INSTANTIATE_TEST_SUITE_P(DataDirectoryFiles, AppendFileTest,
                         ::testing::Values(Appender{"Log", Log::SetFile,
                                                    [] { Log::Info("a line for the file"); }},
                                           Appender{"Analytics", Analytics::SetFile,
                                                    [] { Analytics::Event("Tilvane_Start"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tv
