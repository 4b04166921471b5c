// What the menus show after a capture: the all-levels button, its My Work and new-levels
// copies, the category page the level came from, and the story entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/FillPercentage.h"
#include "library/CategoryPanel.h"
#include "library/StoryLevelManager.h"
#include "library/ThumbnailFixture.h"
#include "library/ThumbnailImage.h"

namespace tv::test {
namespace {

// Each test opens a level, builds a menu by hand, fills cells, leaves, and then reads the sprites,
// sizes, gauges and child counts found on the buttons. The order matters: the level is opened
// first, because BuildMenu stores its objects in the running GameManager and AddButton gives
// buttons the picture kept from the opening. BuildCategories in turn needs the MainMenu that
// BuildMenu stores. Where the fill decides a value, the expectation is worked out from the stored
// percentage, not written as a fixed number.
class ThumbnailMenu : public ThumbnailFixture {
protected:
    // The category page template, shown with its title, and a page of the category "Animals"
    // under the menu whose "Container" holds a copy of `level`'s button.
    GameObject* BuildCategories(const std::string& level) {
        GameObject* menu = gm().MainMenu.Get();
        GameObject* panel = Ui::Object(menu, "CategoryPanel")->gameObject();
        gm().CategoryPanel = panel;
        gm().CategoryPanelTitleText = Ui::Label(panel, "Title", "Animals");
        GameObject* page = Ui::Object(menu, "Animals")->gameObject();
        GameObject* container = Ui::Object(page, "Container")->gameObject();
        page->AddComponent<CategoryPanel>()->Container = container;
        page->SetActive(false);  // shown by the capture, as a tap on its tile would
        animals_ = page;
        // Same name as the page object and its title; the first test expects leaving to keep it
        // and to show this page instead of the all-levels tab.
        gm().tmpCatName = "Animals";
        return AddButton(container, level);
    }
    // Call it after a capture, as the result is dereferenced at once. It looks the name up anew on
    // each call, so a second capture needs a second call.
    const Sprite& Thumbnail(const std::string& level) {
        return *Assets::Sprite("Thumbnail/" + level + ".png");
    }
    // On a scale of 0 to 100 and for Level1 alone; the gauge's fillAmount is this number divided
    // by 100.
    float Stored() { return app.Prefs().GetFloat("Level1_fillPercentage"); }

    ObjRef animals_;  // the category's page
};

TEST_F(ThumbnailMenu, LeavingInProgressShowsThePictureEverywhereAndAddsOneMyWorkCopy) {
    Open("Level1");
    BuildMenu();
    GameObject* all = AddButton(gm().LevelButtonContainer, "Level1");
    // Already in the list, so that an appended copy of Level1 must turn up as child 1.
    AddButton(gm().MyWorkContainer_InProgress, "Level5");
    GameObject* newLevels = gm().NewLevelsContainer.Get();
    AddButton(newLevels, "Level9");
    // Placed between two other levels so that index 1 proves the position was kept. The handle,
    // not the pointer, is held, to tell a replacement from the old object.
    const Handle oldNew = AddButton(newLevels, "Level1")->GetHandle();
    AddButton(newLevels, "Level12");
    GameObject* onPage = BuildCategories("Level1");
    Fill(10);
    LeaveAndWait();

    const Sprite& thumbnail = Thumbnail("Level1");
    ASSERT_TRUE(thumbnail.IsValid());
    // Only the board's part of the capture, square as Level1 is, and no more than a tile's.
    EXPECT_EQ(thumbnail.pixelSize.w, thumbnail.pixelSize.h);
    // 540 is the capture's full width, so a smaller sprite shows that the backdrop was cut away.
    EXPECT_LT(thumbnail.pixelSize.w, 540);
    EXPECT_LE(thumbnail.pixelSize.w, ThumbnailImage::kMaxSide);
    EXPECT_EQ(ReadPng("Level1.png").Width(), 540) << "the file keeps every pixel";

    EXPECT_EQ(SpriteOf(all).texture, thumbnail.texture);
    EXPECT_FALSE(IsGray(all));
    // AddButton laid the picture out at 300, so 400 shows that the capture resized it.
    EXPECT_EQ(PictureSize(all), Vec2(400, 400));
    EXPECT_TRUE(Gauge(all)->ActiveSelf());
    EXPECT_EQ(GaugeText(all), FillPercentage::Text(Stored()));
    EXPECT_FLOAT_EQ(Gauge(all)->GetComponent<Image>()->fillAmount, Stored() / 100);

    GameObject* myWork = gm().MyWorkContainer_InProgress.Get();
    ASSERT_EQ(myWork->ChildCount(), 2u);
    GameObject* copy = myWork->GetChild(1);
    EXPECT_EQ(copy->Name(), "Level1") << "appended after the level already there";
    EXPECT_EQ(SpriteOf(copy).texture, thumbnail.texture);
    EXPECT_EQ(PictureSize(copy), Vec2(400, 400));
    // The copy hides its gauge although the all-levels button it is compared with shows one.
    EXPECT_FALSE(Gauge(copy)->ActiveSelf());

    ASSERT_EQ(newLevels->ChildCount(), 3u);
    GameObject* fresh = newLevels->GetChild(1);
    EXPECT_EQ(fresh->Name(), "Level1") << "at its old position";
    EXPECT_NE(fresh->GetHandle(), oldNew) << "a fresh copy of the all-levels button";
    EXPECT_EQ(SpriteOf(fresh).texture, thumbnail.texture);
    EXPECT_EQ(PictureSize(fresh), Vec2(400, 400));

    EXPECT_TRUE(animals_->ActiveSelf()) << "the open category page is shown again";
    EXPECT_EQ(gm().tmpCatName, "Animals");
    EXPECT_EQ(SpriteOf(onPage).texture, thumbnail.texture) << "its entry shows the stored state";
    EXPECT_TRUE(Gauge(onPage)->ActiveSelf());
    EXPECT_EQ(GaugeText(onPage), FillPercentage::Text(Stored()));

    EXPECT_TRUE(gm().MainMenu->ActiveSelf());
    EXPECT_FALSE(gm().SavingText->ActiveSelf());
    EXPECT_TRUE(gm().imgName.empty());
    EXPECT_FALSE(AllLevelsTabSelected()) << "the player is back on the page the level came from";

    // The second time the same copy takes the new picture in place.
    const std::string firstFile = ReadFile("Level1.png");
    // Unlike the new-levels entry, which is replaced, the My Work copy must remain the same object
    // through the second capture.
    const Handle copyHandle = copy->GetHandle();
    const float firstPercent = Stored();
    Reopen("Level1");
    Fill(10);
    LeaveAndWait();
    // Without a higher percentage the last label check could pass on the old text.
    ASSERT_GT(Stored(), firstPercent);
    EXPECT_NE(ReadFile("Level1.png"), firstFile);
    ASSERT_EQ(myWork->ChildCount(), 2u);
    EXPECT_EQ(myWork->GetChild(1)->GetHandle(), copyHandle);
    EXPECT_EQ(SpriteOf(myWork->GetChild(1)).texture, Thumbnail("Level1").texture);
    EXPECT_EQ(GaugeText(all), FillPercentage::Text(Stored()));
}

TEST_F(ThumbnailMenu, ALevelLeftAtNothingGetsTheLabelButNoGaugeAndNoMyWorkCopy) {
    Open("Level1");
    BuildMenu();
    GameObject* all = AddButton(gm().LevelButtonContainer, "Level1");
    Fill(3);
    // Overwritten after the fill and before leaving, so the capture meets a stored zero although
    // three cells are filled.
    app.Prefs().SetFloat("Level1_fillPercentage", 0);
    LeaveAndWait();

    EXPECT_EQ(GaugeText(all), "0.0%");
    EXPECT_EQ(Gauge(all)->GetComponent<Image>()->fillAmount, 0);
    EXPECT_FALSE(Gauge(all)->ActiveSelf());
    // Still the side AddButton gave it; a level at zero is not enlarged to 400.
    EXPECT_EQ(PictureSize(all), Vec2(300, 300));
    EXPECT_EQ(gm().MyWorkContainer_InProgress->ChildCount(), 0u);
    EXPECT_TRUE(gm().MainMenu->ActiveSelf());
}

TEST_F(ThumbnailMenu, AStoryPartsCaptureShowsOnEveryStoryEntryShownOrHidden) {
    const std::string part = "StoryAppleTreePart1";
    Open(part);
    BuildMenu();
    std::vector<GameObject*> firstParts;
    // Two entries of the same name, one active and one not, so an update that reached only active
    // objects would fail on the second.
    for (bool shown : {true, false}) {
        GameObject* entry = Ui::Object(gm().MainMenu.Get(), "StoryAppleTree")->gameObject();
        GameObject* parts = Ui::Object(entry, "Parts")->gameObject();
        // The captured part is child 0 and the uncaptured one child 1, which the checks below rely
        // on. No Grayscale is added here, so a gray second part was grayed after this setup.
        for (const std::string& name : {part, std::string("StoryAppleTreePart2")}) {
            GameObject* button = Ui::Object(parts, name)->gameObject();
            Ui::Image(button, "Picture", laidOut_, {300, 300});
        }
        entry->AddComponent<StoryLevelManager>()->StoriesButtons = parts;
        entry->SetActive(shown);
        firstParts.push_back(parts->GetChild(0));
    }
    Fill(4);
    LeaveAndWait();

    for (GameObject* button : firstParts) {
        EXPECT_EQ(SpriteOf(button).texture, Thumbnail(part).texture);
        EXPECT_EQ(SpriteOf(button).pixelSize, (IntSize{400, 400}));
        // Story pictures have a side of their own: 351, against 400 on the level lists and 300 as
        // laid out.
        EXPECT_EQ(PictureSize(button), Vec2(351, 351));
        EXPECT_FALSE(IsGray(button)) << "in progress";
        EXPECT_TRUE(IsGray(button->Parent()->GetChild(1))) << "the next part has no capture";
    }
}

}  // namespace
}  // namespace tv::test
