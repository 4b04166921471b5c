// The kind of a level read from its name, the keys and files named after it, and the value
// conventions every stored flag follows.
#include <gtest/gtest.h>

#include <string>

#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/Settings.h"
#include "platform/Prefs.h"

namespace tv {
namespace {

// One level name and all that should be read from it. Rows are filled by position, so the order of
// the flags here must match the order in the table.
struct NameCase {
    const char* name;
    bool shipped, downloaded, event, story, storyPart, custom, thumbnail;
    const char* thumbnailFile;
    const char* analytics;  // prefix + core
};

// The kind follows from how a name begins, with case counting: level2 and MyImage_cat match no
// kind, though Level2 and Image_cat_png_1a2b3c4d are recognised. Downloaded and event levels get
// the _Edit suffix, which keeps the capture apart from the downloaded picture in the plain PNG.
TEST(LevelKind, ReadsTheKindFromTheName) {
    const NameCase cases[] = {
        {"Level2", true, false, false, false, false, false, true, "Level2.png", "Level_2"},
        {"ServerLevel12", false, true, false, false, false, false, true, "ServerLevel12_Edit.png",
         "Server_Level_12"},
        {"Server7", false, true, false, false, false, false, false, "Server7_Edit.png",
         "Server_Level_7"},
        {"Event_7_Mar_2023", false, false, true, false, false, false, true,
         "Event_7_Mar_2023_Edit.png", "Level_Event_7_Mar_2023"},
        {"Story1Part2", false, false, false, true, true, false, true, "Story1Part2.png",
         "Level_Story1Part2"},
        {"CustomArt_0", false, false, false, false, false, true, true, "CustomArt_0.png",
         "Level_CustomArt_0"},
        // A picture of the player's own keeps a thumbnail, which sharing hands on.
        {"Image_cat_png_1a2b3c4d", false, false, false, false, false, false, true,
         "Image_cat_png_1a2b3c4d.png", "Level_Image_cat_png_1a2b3c4d"},
        {"MyImage_cat", false, false, false, false, false, false, false, "MyImage_cat.png",
         "Level_MyImage_cat"},
        {"level2", false, false, false, false, false, false, false, "level2.png", "Level_level2"},
    };
    for (const NameCase& c : cases) {
        const LevelKind kind(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kind.IsShipped(), c.shipped);
        EXPECT_EQ(kind.IsDownloaded(), c.downloaded);
        EXPECT_EQ(kind.IsEvent(), c.event);
        EXPECT_EQ(kind.IsStory(), c.story);
        EXPECT_EQ(kind.IsStoryPart(), c.storyPart);
        EXPECT_EQ(kind.IsCustom(), c.custom);
        // Separate from the file name below: Server7 has no thumbnail, yet ThumbnailFile still
        // returns Server7_Edit.png for it.
        EXPECT_EQ(kind.HasThumbnail(), c.thumbnail);
        EXPECT_EQ(LevelKeys::ThumbnailFile(c.name), c.thumbnailFile);
        // Checks only the joined text, not where it is split. ServerLevel12 and Server7 both come
        // out in the Server_Level_ form, as Server_Level_12 and Server_Level_7.
        EXPECT_EQ(LevelKind::AnalyticsPrefix(c.name) + LevelKind::AnalyticsCore(c.name),
                  c.analytics);
    }
}

// Prefs is called without an object and works on the store bound to it. Binding a new store for
// each test keeps values from leaking between them, and unbinding in TearDown leaves no pointer to
// a store that is about to be destroyed.
class StoredConventions : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Bind(&store_); }
    void TearDown() override { Prefs::Bind(nullptr); }
    PreferenceStore store_;
};

// The conventions differ in what an unexpected value means: for a completed flag or a done mark it
// counts as not set, for a setting it counts as on.
TEST_F(StoredConventions, OnlyYesIsSetOnlyFiveIsDoneOnlyOffSwitchesOff) {
    EXPECT_FALSE(LevelKeys::IsCompleted("Level3")) << "never written";
    // Near misses of Yes: other case, a trailing space, other words and the empty string. The
    // comparison has to be exact.
    for (const char* value : {"No", "yes", "YES", "Yes ", "True", "ON", ""}) {
        Prefs::SetString(LevelKeys::Completed("Level3"), value);
        EXPECT_FALSE(LevelKeys::IsCompleted("Level3")) << value;
    }
    Prefs::SetString(LevelKeys::Completed("Level3"), "Yes");
    EXPECT_TRUE(LevelKeys::IsCompleted("Level3"));
    EXPECT_FALSE(LevelKeys::IsCompleted("level3")) << "names differing in case are other levels";

    // The neighbours 4 and 6 rule out a threshold, and -5 and 55 rule out a match on the digit
    // alone.
    for (int value : {0, 4, 6, -5, 55}) {
        Prefs::SetInt(LevelKeys::kHowToPlayShown, value);
        EXPECT_FALSE(LevelKeys::IsDone(LevelKeys::kHowToPlayShown)) << value;
    }
    Prefs::SetInt(LevelKeys::kHowToPlayShown, 5);
    EXPECT_TRUE(LevelKeys::IsDone(LevelKeys::kHowToPlayShown));

    EXPECT_TRUE(Settings::IsOn(Settings::Switch::Music)) << "a setting never written is on";
    // Even off and Off leave the music on, since only the exact OFF turns it off.
    for (const char* value : {"off", "Off", "No", "0", ""}) {
        Prefs::SetString("Music", value);
        EXPECT_TRUE(Settings::IsOn(Settings::Switch::Music)) << value;
    }
    // Written through Settings and read back raw, which ties the switch to the key Music and the
    // text OFF.
    Settings::Set(Settings::Switch::Music, false);
    EXPECT_EQ(Prefs::GetString("Music"), "OFF");
    EXPECT_FALSE(Settings::IsOn(Settings::Switch::Music));
}

TEST(LevelKeys, PerLevelKeysStayApartForNamesWithUnderscores) {
    // "A_1" + "_Completed" can never be a cell key of "A" (those end in two numbers), and the
    // cell keys of two levels never meet.
    EXPECT_EQ(LevelKeys::Completed("A_1"), "A_1_Completed");
    EXPECT_EQ(LevelKeys::Cell("A", 1, 2), "A_1_2");
    // Compares A_1_2_3 with A_12_3: the separator before each number keeps them apart, where plain
    // joining of the digits would not.
    EXPECT_NE(LevelKeys::Cell("A_1", 2, 3), LevelKeys::Cell("A", 12, 3));
    EXPECT_EQ(LevelKeys::Cell("", 0, 7), "_0_7") << "the photo board's cells";
    EXPECT_EQ(LevelKeys::CurrentShape("Level9"), "Level9_CurrentShapeGP");
    EXPECT_EQ(LevelKeys::FillPercentage("Level9"), "Level9_fillPercentage");
    EXPECT_EQ(LevelKeys::InProgress("Level9"), "Level9_InProgress");
    // The same form as CustomArt_0, which LevelKind reads as custom art, so names made here are
    // recognised there.
    EXPECT_EQ(LevelKeys::CustomArtName(3), "CustomArt_3");
}

}  // namespace
}  // namespace tv
