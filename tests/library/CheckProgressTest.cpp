// The My Work lists and the all-levels marks as the menu's creation builds them from the keys
// and the thumbnail files, launch after launch.
#include <gtest/gtest.h>

#include "library/MenuScreen.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;
using Names = std::vector<std::string>;

// Stored as 9, 2, 30 and expected as 2, 9, 30. That is neither the order of storing nor the
// alphabetical one, which would put Level30 before Level9.
TEST(CheckProgressTest, CompletedLevelsAreListedInLibraryOrderWithTheirMarks) {
    TestApp app;
    MenuScreen menu(app);
    for (const char* level : {"Level9", "Level2", "Level30"}) menu.StoreCompleted(level);
    // The lists are built when the menu is created, so keys stored after the constructor above
    // show only once the menu is created again.
    menu.Relaunch();
    // Fetched after the relaunch, so that it refers to the manager of the new menu.
    GameManager& gm = menu.gm();
    EXPECT_EQ(MenuScreen::Entries(gm.MyWorkContainer_Completed),
              (Names{"Level2", "Level9", "Level30"}));
    EXPECT_TRUE(MenuScreen::Entries(gm.MyWorkContainer_InProgress).empty());
    for (const char* level : {"Level2", "Level9", "Level30"}) {
        GameObject* button = menu.Button(level);
        EXPECT_TRUE(MenuScreen::Shows(button, "CompleteIco")) << level;
        EXPECT_FALSE(MenuScreen::IsGray(button)) << level << " keeps its picture in colour";
        // Completed levels keep the 300 side, both on the button and on its copy in the list.
        EXPECT_EQ(MenuScreen::Side(button), 300) << level;
        GameObject* copy = gm.MyWorkContainer_Completed->FindChild(level);
        EXPECT_FALSE(MenuScreen::IsGray(copy)) << level;
        EXPECT_EQ(MenuScreen::Side(copy), 300) << level;
        // Putting the copy under another parent must not leave it with a changed scale.
        EXPECT_EQ(copy->LocalScale(), (Vec3{1, 1, 1}));
    }
    EXPECT_TRUE(MenuScreen::IsGray(menu.Button("Level1"))) << "the others are not started";
    EXPECT_FALSE(MenuScreen::Shows(menu.Button("Level1"), "CompleteIco"));
}

// Being listed takes both the in-progress key and a thumbnail file. Level12 and Level3 have both,
// Level8 has only the key, and Level20 has only the file.
TEST(CheckProgressTest, InProgressLevelsAreListedOnlyWithAThumbnailFile) {
    TestApp app;
    MenuScreen menu(app);
    menu.StoreInProgress("Level12", 45.67f);
    menu.StoreInProgress("Level3", 0.5f);
    menu.StoreInProgress("Level8", 20);  // no thumbnail: it was never captured
    menu.WriteThumbnail("Level12");
    menu.WriteThumbnail("Level3");
    menu.WriteThumbnail("Level20");  // a thumbnail of a level that was restarted since
    app.Prefs().SetString("Level20_InProgress", "No");
    menu.Relaunch();
    GameManager& gm = menu.gm();
    // Library order again: Level12 was stored first but comes second.
    EXPECT_EQ(MenuScreen::Entries(gm.MyWorkContainer_InProgress), (Names{"Level3", "Level12"}));

    GameObject* button = menu.Button("Level12");
    EXPECT_FALSE(MenuScreen::IsGray(button));
    // The width identifies the picture: a match with the written thumbnail's shown width means the
    // button shows that file and not the level's own picture.
    EXPECT_EQ(MenuScreen::PictureWidth(button), MenuScreen::ShownWidth(button)) << "the thumbnail";
    EXPECT_TRUE(MenuScreen::Shows(button, "Percentage"));
    EXPECT_EQ(MenuScreen::PercentageLabel(button), "45%");
    // The label cuts 45.67 to 45%, while the gauge keeps the fraction and fills to 0.4567.
    EXPECT_FLOAT_EQ(MenuScreen::PercentageFill(button), 0.4567f);
    EXPECT_EQ(MenuScreen::PercentageLabel(menu.Button("Level3")), "0.5%");
    GameObject* copy = gm.MyWorkContainer_InProgress->FindChild("Level12");
    EXPECT_EQ(MenuScreen::PictureWidth(copy), MenuScreen::ShownWidth(copy))
        << "the copy shows the thumbnail too";
    EXPECT_FALSE(MenuScreen::Shows(copy, "Percentage")) << "and the gauge as laid out";

    // One level lacks the file and the other lacks the key, yet both must look like levels that
    // were not started.
    for (const char* level : {"Level8", "Level20"}) {
        EXPECT_TRUE(MenuScreen::IsGray(menu.Button(level))) << level;
        EXPECT_FALSE(MenuScreen::Shows(menu.Button(level), "Percentage")) << level;
    }
}

TEST(CheckProgressTest, AnInProgressLevelWhoseThumbnailWasDeletedIsGrayAndGoneNextLaunch) {
    TestApp app;
    MenuScreen menu(app);
    menu.StoreInProgress("Level6", 30);
    menu.WriteThumbnail("Level6");
    menu.Relaunch();
    // Confirms that the level was listed while its file existed, so its absence below can only
    // come from the deletion.
    ASSERT_EQ(MenuScreen::Entries(menu.gm().MyWorkContainer_InProgress), Names{"Level6"});

    menu.DeleteThumbnail("Level6");
    menu.Relaunch();
    // Looked up again, because the relaunch has rebuilt the menu since the file was deleted.
    GameObject* button = menu.Button("Level6");
    EXPECT_TRUE(MenuScreen::IsGray(button));
    EXPECT_EQ(MenuScreen::Side(button), 300);
    EXPECT_FALSE(MenuScreen::Shows(button, "Percentage"));
    EXPECT_TRUE(MenuScreen::Entries(menu.gm().MyWorkContainer_InProgress).empty());
    // The level drops out of the list because of the missing file alone; building the menu does
    // not rewrite its progress.
    EXPECT_EQ(app.Prefs().GetString("Level6_InProgress"), "Yes") << "the keys stay as they were";
}

// The widths 240 and 300 tell the two versions of the file apart.
TEST(CheckProgressTest, AThumbnailChangedBetweenLaunchesIsReadAgain) {
    // Launches in one process (reloads of the main screen) reuse a thumbnail's sprite while its
    // file stays as it was, and must not once the file has changed.
    TestApp app;
    MenuScreen menu(app);
    menu.StoreInProgress("Level6", 30);
    menu.WriteThumbnail("Level6", 240);
    menu.Relaunch();
    ASSERT_EQ(MenuScreen::PictureWidth(menu.Button("Level6")),
              MenuScreen::ShownWidth(menu.Button("Level6"), 240));
    menu.Relaunch();
    EXPECT_EQ(MenuScreen::PictureWidth(menu.Button("Level6")),
              MenuScreen::ShownWidth(menu.Button("Level6"), 240))
        << "unchanged, reused";

    // The file name stays the same and only the content changes, so a sprite remembered by name
    // alone would still show the width for 240.
    menu.WriteThumbnail("Level6", 300);
    menu.Relaunch();
    EXPECT_EQ(MenuScreen::PictureWidth(menu.Button("Level6")),
              MenuScreen::ShownWidth(menu.Button("Level6"), 300))
        << "a new file, read again";
}

TEST(CheckProgressTest, MyWorkShowsTheListsFilledAtCreationWhenStartUpReopensIt) {
    // After custom art was deleted, start-up opens My Work on its completed list; the lists are
    // already full then, so the empty message reads them right.
    TestApp app;
    MenuScreen menu(app);
    menu.StoreCompleted("Level4");
    // The relaunch reads this key, opens the completed list and sets the key back to 0, as checked
    // below. The next relaunch therefore starts on the all-levels page.
    app.Prefs().SetInt("DeleteArt", 5);
    menu.Relaunch();
    GameManager& gm = menu.gm();
    EXPECT_TRUE(gm.MyWorkPanel_Completed->ActiveSelf());
    EXPECT_FALSE(gm.MyWorkPanel_InProgress->ActiveSelf());
    EXPECT_FALSE(gm.AllLevelsPanel->ActiveSelf());
    // The message depends on the list's content, so the list must be filled before start-up opens
    // the page. With the order reversed, the message would show although Level4 is completed.
    EXPECT_FALSE(gm.EmptyMessage->ActiveSelf()) << "Level4 is in the list";
    EXPECT_EQ(app.Prefs().GetInt("DeleteArt"), 0);

    menu.Relaunch();
    EXPECT_TRUE(menu.gm().AllLevelsPanel->ActiveSelf()) << "only once";
}

}  // namespace
}  // namespace tv
