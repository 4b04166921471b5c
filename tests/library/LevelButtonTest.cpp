// A level button on the real menu: the three display states with their picture sizes, the
// gray effect's add and remove rules, the gauge's text, the waiting animation (in real time)
// and what a tap does.
#include <gtest/gtest.h>

#include "common/FillPercentage.h"
#include "engine/core/Time.h"
#include "library/LevelButtonView.h"
#include "library/LevelFlow.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

OpenLevel& Level(GameObject* button) {
    return *button->GetComponent<OpenLevel>();
}

TEST(PercentageTextTest, BelowOneHasOneDecimalAboveItTheWholePartUnrounded) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0, "0.0%"},         {0.5f, "0.5%"},   {0.96f, "1.0%"}, {1, "1%"},
                          {1.5f, "1%"},        {45.67f, "45%"},  {99.99f, "99%"}, {100, "100%"},
                          {29.999998f, "29%"}, {4.145078f, "4%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FillPercentage::Text(c.value), c.text) << c.value;
        EXPECT_FLOAT_EQ(FillPercentage::Gauge(c.value), c.value / 100) << c.value;
    }
}

// Each state from the keys and files alone, on a button left as a capture leaves one: another
// picture in colour at 400 x 400, with the gauge and the mark both up.
TEST(LevelButtonTest, UpdateMeShowsTheThreeStatesAtTheirSizes) {
    TestApp app;
    MenuScreen menu(app);
    menu.WriteThumbnail("Capture", 200);
    const Sprite* captured = LevelButtonView::DataPicture("Capture.png");
    ASSERT_NE(captured, nullptr);
    struct Case {
        const char* what;
        bool inProgress, completed, thumbnail;
        bool gray;
        float side;
        bool percentage, mark;
        int pictureWidth;  // 0: its own picture; 240: its thumbnail (cut); 200: left as it was
    };
    const Case cases[] = {
        {"not started", false, false, false, true, 300, false, false, 0},
        {"not started, an old thumbnail on disk", false, false, true, true, 300, false, false, 0},
        {"in progress with its thumbnail", true, false, true, false, 400, true, false, 240},
        {"in progress, its thumbnail deleted", true, false, false, false, 400, true, false, 200},
        {"completed", true, true, true, false, 300, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.Prefs().SetString("Level5_InProgress", c.inProgress ? "Yes" : "No");
        app.Prefs().SetString("Level5_Completed", c.completed ? "Yes" : "No");
        app.Prefs().SetFloat("Level5_fillPercentage", c.inProgress ? 45.67f : 0);
        if (c.thumbnail)
            menu.WriteThumbnail("Level5");
        else
            menu.DeleteThumbnail("Level5");
        GameObject* button = menu.Button("Level5");
        LevelButtonView::SetPicture(button, captured);
        LevelButtonView::RemoveGrayscale(button);
        LevelButtonView::SizePicture(button, 400);
        button->FindChild("CompleteIco")->SetActive(true);
        button->FindChild("Percentage")->SetActive(true);

        Level(button).UpdateMe("Level5");
        EXPECT_EQ(MenuScreen::IsGray(button), c.gray);
        EXPECT_EQ(MenuScreen::Side(button), c.side);
        EXPECT_EQ(MenuScreen::Shows(button, "Percentage"), c.percentage);
        EXPECT_EQ(MenuScreen::Shows(button, "CompleteIco"), c.mark);
        const int width = c.pictureWidth == 240 ? MenuScreen::ShownWidth(button)
                          : c.pictureWidth      ? c.pictureWidth
                                                : Level(button).tex.Width();
        EXPECT_EQ(MenuScreen::PictureWidth(button), width);
        if (c.percentage) {
            EXPECT_EQ(MenuScreen::PercentageLabel(button), "45%");
            EXPECT_FLOAT_EQ(MenuScreen::PercentageFill(button), 0.4567f);
        }
    }
}

TEST(LevelButtonTest, ADownloadedLevelShowsItsEditCopyAtFourHundredOrTurnsGray) {
    TestApp app;
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level3");
    button->SetName("ServerLevel3");
    menu.StoreInProgress("ServerLevel3", 12.5f);
    Level(button).UpdateMe("ServerLevel3");
    EXPECT_TRUE(MenuScreen::IsGray(button)) << "no thumbnail yet";
    EXPECT_EQ(MenuScreen::Side(button), 300);
    EXPECT_EQ(MenuScreen::PercentageLabel(button), "12%");

    menu.WriteThumbnail("ServerLevel3_Edit");
    menu.WriteThumbnail("ServerLevel3", 100);  // the downloaded picture itself, never shown here
    Level(button).UpdateMe("ServerLevel3");
    EXPECT_FALSE(MenuScreen::IsGray(button));
    EXPECT_EQ(MenuScreen::Side(button), 400);
    EXPECT_EQ(MenuScreen::PictureWidth(button), MenuScreen::ShownWidth(button)) << "the _Edit copy";
}

TEST(LevelButtonTest, TheGrayEffectGoesOnOnceAndComesOffOnlyWhenThere) {
    TestApp app;
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level7");
    ASSERT_TRUE(MenuScreen::IsGray(button)) << "never played";
    LevelButtonView::SizePicture(button, 350);
    Level(button).UpdateMe("Level7");
    Level(button).UpdateMe("Level7");
    EXPECT_TRUE(MenuScreen::IsGray(button));  // and only once: IsGray counts
    EXPECT_EQ(MenuScreen::Side(button), 350) << "an already gray picture keeps its size";

    menu.StoreCompleted("Level7");
    Level(button).UpdateMe("Level7");
    Level(button).UpdateMe("Level7");
    EXPECT_FALSE(MenuScreen::IsGray(button));

    // Restarted after completion: back to its own picture in gray, the old mark gone.
    app.Prefs().SetString("Level7_Completed", "No");
    app.Prefs().SetString("Level7_InProgress", "No");
    Level(button).UpdateMe("Level7");
    EXPECT_TRUE(MenuScreen::IsGray(button));
    EXPECT_FALSE(MenuScreen::Shows(button, "CompleteIco"));
    EXPECT_EQ(MenuScreen::Side(button), 300);
}

TEST(LevelButtonTest, ATapOpensTheLevelOnlyFromTheMenuAndOnlyOnce) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    ASSERT_TRUE(app.Click("Level2"));
    EXPECT_EQ(gm.imgName, "Level2") << "named after the tapped button";
    EXPECT_EQ(gm.tmpCatName, "Nature") << "the button's category, from the level's theme";
    Level(menu.Button("Level1")).StartLevel();
    EXPECT_EQ(gm.imgName, "Level2") << "a second tap while one opens does nothing";
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_FALSE(gm.MainMenu->ActiveSelf());
    EXPECT_EQ(gm.Flow().Picture(), Level(menu.Button("Level2")).tex);

    // A story part opens without an "Image" child showing.
    gm.callBackButton();
    app.Wait(1);
    ASSERT_TRUE(gm.imgName.empty());
    GameObject* part = menu.Button("Level4");
    part->SetName("StoryAppleTreePart1");
    part->FindChild("Image")->SetActive(false);
    ASSERT_TRUE(app.Click("StoryAppleTreePart1"));
    EXPECT_EQ(gm.imgName, "StoryAppleTreePart1");
}

// The wait runs on the real clock, which the harness advances by one fixed frame time a frame;
// with the game's time stopped (the time scale at 0, as when the app loses focus) it still
// runs.
class WaitingAnimationTest : public ::testing::Test {
protected:
    bool Waiting(GameObject* button) {
        const bool waiting = button->FindChild("WaitingImage")->ActiveSelf();
        EXPECT_NE(waiting, button->FindChild("Image")->ActiveSelf()) << "one of the two shows";
        return waiting;
    }
    void TearDown() override { Time::SetTimeScale(1); }

    TestApp app;
};

TEST_F(WaitingAnimationTest,
       TapsAreIgnoredUntilTheImageShowsBetweenOneAndAHalfAndTwoAndAHalfSeconds) {
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level41");
    ASSERT_TRUE(Level(button).startAnim) << "Level41 asks for the waiting animation";
    EXPECT_FALSE(Waiting(menu.Button("Level1"))) << "a level without it shows its picture";
    button->SetSiblingIndex(0);  // to the top of the list, where a tap can reach it
    app.Frames(1);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        // A fresh run, from a known moment.
        button->SetActive(false);
        Level(button).startAnim = true;
        button->SetActive(true);
        Time::SetTimeScale(0);
        EXPECT_TRUE(Waiting(button));
        ASSERT_TRUE(app.Click("Level41")) << "the tile takes the tap";
        EXPECT_TRUE(menu.gm().imgName.empty()) << "and opens nothing while it waits";
        app.Wait(1.45f);
        EXPECT_TRUE(Waiting(button)) << "never shorter than 1.5 s";
        app.Wait(1.1f);
        EXPECT_FALSE(Waiting(button)) << "never longer than 2.5 s";
    }
    Time::SetTimeScale(1);
    ASSERT_TRUE(app.Click("Level41"));
    EXPECT_EQ(menu.gm().imgName, "Level41");
}

TEST_F(WaitingAnimationTest, HidingTheButtonEndsItForGood) {
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level42");
    ASSERT_TRUE(Waiting(button)) << "shown with the menu, so it waits";
    menu.gm().btnMyWork();  // the all-levels page goes away
    EXPECT_FALSE(Level(button).startAnim);
    EXPECT_FALSE(button->FindChild("WaitingImage")->ActiveSelf());
    EXPECT_TRUE(button->FindChild("Image")->ActiveSelf());
    menu.gm().btnAllLevels();
    EXPECT_FALSE(Waiting(button)) << "shown again, it does not wait again";
}

}  // namespace
}  // namespace tv
