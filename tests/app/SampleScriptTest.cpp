// The sample script scripts/examples/colour-a-picture.txt, run by the program as its header
// says: a picture of 12 colours made into a board of 32 cells and 8 colours, finished, shared
// and saved. What it leaves is checked here, where the level's name (with the picture's hash)
// is known: the gallery copy, the shared copies, the share event and the log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

TEST(SampleScriptTest, ColourAPictureMakesItsBoardSharesItAndSavesIt) {
    ScratchDir dir;
    fs::create_directories(dir.File("pics"));
    Bitmap picture(128, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const int block = (x / 16 + y / 16 * 8) % 12;
            picture.SetPixel(x, y,
                             {std::uint8_t(20 * block), std::uint8_t(255 - 20 * block),
                              std::uint8_t(block % 3 * 120), 255});
        }
    Result<ImageBytes> png = EncodePng(picture);
    ScratchDir::Write(dir.File("pics/Blocks.png"), std::string(png->begin(), png->end()));
    fs::copy_file(std::string(TILVANE_SOURCE_DIR) + "/scripts/examples/colour-a-picture.txt",
                  dir.File("colour-a-picture.txt"));

    const Outcome run =
        Tilvane(dir,
                {"--headless", "--debug-keys", "--data-dir", dir.File("data"), "--pictures",
                 dir.File("pics"), "--script", dir.File("colour-a-picture.txt")},
                300);
    ASSERT_EQ(run.code, 0) << run.err;

    std::string level;
    for (const auto& entry : fs::directory_iterator(dir.File("pics/Tilvane")))
        if (entry.is_regular_file()) level = entry.path().stem().string();
    EXPECT_EQ(level.rfind("Image_blocks_png_", 0), 0u) << level;
    EXPECT_TRUE(level.ends_with("_g32c8")) << level;
    EXPECT_EQ(ScratchDir::Read(dir.File("pics/Tilvane/" + level + ".png")),
              ScratchDir::Read(dir.File("data/" + level + ".png")))
        << "the gallery holds the finished board's picture";
    EXPECT_TRUE(fs::exists(dir.File("pics/Tilvane/Shared/" + level + ".png")));
    EXPECT_TRUE(fs::exists(dir.File("pics/Tilvane/Shared/AppIcon.png")));

    const std::string events = ScratchDir::Read(dir.File("analytics.jsonl"));
    EXPECT_NE(events.find("{\"name\":\"Level_" + level + "_Shared\",\"type\":\"Level_Shared\"}"),
              std::string::npos)
        << events;
    const std::string log = ScratchDir::Read(dir.File("data/tilvane.log"));
    EXPECT_NE(log.find("Share result: Shared, selected app: file"), std::string::npos);
    EXPECT_NE(log.find("Media save result: True "), std::string::npos);
    const std::string tree = ScratchDir::Read(dir.File("tree.txt"));
    EXPECT_NE(tree.find("text=\"Image Saved In Gallery\""), std::string::npos);
}

}  // namespace
}  // namespace tv::test
