// The road of one level through the real program, as a player walks it, across launches: the
// splash, the menu, a tap on a tile, painting, leaving with a thumbnail, the tile and My Work
// showing it, a relaunch that rebuilds both from the store and the files alone, finishing the
// picture, and a deleted thumbnail that sends an unfinished level back to gray.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

// Script lines joined. (Not "literal" + string: GCC 12's release build misreads that as an
// overlapping copy.)
std::string Lines(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

class RoadOfOneLevel : public ::testing::Test {
protected:
    // One launch on the same data directory, headless; the script's first line waits out the
    // splash and checks that the menu is up. Leaving with a capture waits for a worker thread,
    // so the scripts await the menu in real time instead of counting frames. Debug keys: the
    // last launch finishes the level with F.
    test::Outcome Launch(const std::string& script) {
        ScratchDir::Write(dir.File("road.txt"), Lines({"wait 2.5\nexpect screen Game\n", script}));
        return test::Tilvane(dir,
                             {"--headless", "--debug-keys", "--data-dir", dir.File("data"),
                              "--script", dir.File("road.txt")},
                             120);
    }
    // The stored value of a key from a `dump-prefs` file, or null.
    nlohmann::json Pref(const std::string& dump, const std::string& key) {
        auto prefs = Json::Parse(ScratchDir::Read(dir.File(dump)));
        if (!prefs || !prefs->is_array()) return nullptr;
        for (const auto& entry : prefs.value())
            if (entry.value("key", "") == key) return entry["value"];
        return nullptr;
    }
    ScratchDir dir;
};

// Six outline cells of the apple (number 1) at the board's opening framing on 540 x 960.
constexpr const char* kPaint =
    "click ColorButton\n"
    "tap 153 470\ntap 153 490\ntap 168 520\ntap 205 555\ntap 245 570\ntap 385 450\n"
    "wait 1\n";

TEST_F(RoadOfOneLevel, FromTheTapToTheThumbnailAndBackAfterARelaunch) {
    // First launch: the tile is gray and not in My Work; the first level opened shows how to
    // play; six cells painted; leaving writes the thumbnail and lists the level in progress.
    test::Outcome first =
        Launch(Lines({"expect hidden LevelButtonContainer/Level1/Percentage\n"
                      "click Level1\nwait 1.5\n"
                      "expect shown HelpPanel\nclick HelpPanel/Card/CloseButton\nwait 0.5\n",
                      kPaint,
                      "click BackButton\nawait 60 shown MainMenu\n"
                      "expect file data/Level1.png\n"
                      "expect pref Level1_InProgress Yes\n"
                      "expect shown LevelButtonContainer/Level1/Percentage\n"
                      "click MyWorkButton\nwait 0.5\n"
                      "expect shown MyWorkContainer_InProgress/Level1\n"
                      "expect hidden EmptyMessage\n"
                      "dump-prefs first.json\nquit\n"}));
    ASSERT_EQ(first.code, 0) << first.err << first.out;
    const nlohmann::json percent = Pref("first.json", "Level1_fillPercentage");
    ASSERT_TRUE(percent.is_number());
    EXPECT_GT(percent.get<double>(), 0);

    // Second launch: rebuilt from the keys and the file; no how-to-play panel again; the cells
    // come back as they were left.
    test::Outcome second = Launch(
        "expect shown RateUsPanel\nclick LaterButton\nwait 0.5\n"  // the second start asks
        "expect shown LevelButtonContainer/Level1/Percentage\n"
        "click MyWorkButton\nwait 0.5\n"
        "expect shown MyWorkContainer_InProgress/Level1\n"
        "click MyWorkContainer_InProgress/Level1\nwait 1.5\n"
        "expect hidden HelpPanel\n"
        "wait 1\nkey escape\nawait 60 shown MainMenu\n"
        "dump-prefs second.json\nquit\n");
    ASSERT_EQ(second.code, 0) << second.err << second.out;
    EXPECT_EQ(Pref("second.json", "Level1_fillPercentage"), percent);

    // Third launch: finishing it (F fills every cell) marks the tile and lists it completed;
    // home from the completion card goes back to the library.
    test::Outcome third = Launch(
        "click Level1\nwait 1.5\nkey f\nwait 3\n"
        "expect shown LevelCompletePanel\n"
        "click HomeButton\nwait 2\n"
        "expect shown LevelButtonContainer/Level1/CompleteIco\n"
        "expect pref Level1_Completed Yes\n"
        "click MyWorkButton\nwait 0.5\nclick CompletedTab\nwait 0.5\n"
        "expect shown MyWorkContainer_Completed/Level1\nquit\n");
    ASSERT_EQ(third.code, 0) << third.err << third.out;
}

TEST_F(RoadOfOneLevel, ADeletedThumbnailSendsAnUnfinishedLevelBackToGray) {
    // The how-to-play panel of the first opening out of the way, nothing painted.
    ASSERT_EQ(Launch("click Level2\nwait 1.5\nclick HelpPanel/Card/CloseButton\nwait 0.5\n"
                     "key escape\nwait 1\nquit\n")
                  .code,
              0);
    // A level left in progress with its picture, then the picture removed behind its back.
    test::Outcome painted = Launch(
        Lines({"click LaterButton\nwait 0.5\n",  // the rate-us panel of the second start
               "click Level1\nwait 1.5\n", kPaint, "click BackButton\nawait 60 shown MainMenu\n",
               "expect file data/Level1.png\nquit\n"}));
    ASSERT_EQ(painted.code, 0) << painted.err;
    fs::remove(dir.File("data/Level1.png"));

    test::Outcome after = Launch(
        "expect pref Level1_InProgress Yes\n"
        "expect hidden LevelButtonContainer/Level1/Percentage\n"
        "click MyWorkButton\nwait 0.5\n"
        "expect shown EmptyMessage\nquit\n");
    EXPECT_EQ(after.code, 0) << after.err;
}

}  // namespace
}  // namespace tv
