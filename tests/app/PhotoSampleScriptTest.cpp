// The photo mode's sample script (samples/photo-mode), run by the program on a copy of its
// folder as its first line says: it must run to its end, write a 50 x 50 capture, and the
// board taken the second time must be the first one resumed, with its painted cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/Json.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

using test::ScratchDir;

// The photo board's name and its filled cells, from a dump of the store.
std::pair<std::string, int> PhotoProgress(const std::string& dump) {
    const std::regex cell("(Photo_[0-9a-f]{16})_[0-9]+_[0-9]+");
    std::string level;
    int filled = 0;
    for (const auto& entry : nlohmann::json::parse(dump)) {
        const std::string key = entry["key"];
        std::smatch match;
        if (!std::regex_match(key, match, cell) || entry["value"] != 5) continue;
        level = match[1];
        ++filled;
    }
    return {level, filled};
}

TEST(PhotoSampleScriptTest, RunsOnThePictureCameraAndTheSameBoardResumes) {
    namespace fs = std::filesystem;
    const fs::path sample = fs::path(TILVANE_SOURCE_DIR) / "samples" / "photo-mode";
    ScratchDir dir;
    fs::copy(sample / "photo-mode.txt", dir.File("photo-mode.txt"));
    fs::copy(sample / "camera", dir.File("camera"), fs::copy_options::recursive);
    const test::Outcome run =
        test::Tilvane(dir,
                      {"--headless", "--camera", dir.File("camera"), "--data-dir", dir.File("data"),
                       "--script", dir.File("photo-mode.txt")},
                      300);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto [first, filledFirst] = PhotoProgress(ScratchDir::Read(dir.File("prefs-first.json")));
    const auto [again, filledAgain] =
        PhotoProgress(ScratchDir::Read(dir.File("prefs-resumed.json")));
    EXPECT_FALSE(first.empty()) << "a cell of the photo board was painted";
    EXPECT_EQ(again, first);
    EXPECT_EQ(filledAgain, filledFirst);
    EXPECT_TRUE(fs::is_regular_file(dir.File("shots/resumed.png")));
}

}  // namespace
}  // namespace tv
