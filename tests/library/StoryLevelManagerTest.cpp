// A story entry built by hand, as the menu lays one out: its parts take their level names from
// the story, show their captures at 351 x 351 in colour or gray by their stored state, and the
// entry shows the mean of its parts' percentages and the mark that goes with it.
#include "library/StoryLevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/AtomicFile.h"
#include "platform/ImageCodec.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// This one name serves as the entry's object name and as the start of its parts' names, their
// stored keys and their capture files.
constexpr const char* kStory = "StoryAppleTree";

class StoryLevelManagerTest : public ::testing::Test {
protected:
    // The entry with `parts` part buttons named Part1, Part2, ...; each button's first child is
    // its laid-out picture, gray-free at 300 x 300.
    void BuildEntry(int parts) {
        app.Build([this, parts](World& world) {
            GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
            GameObject* entry = Ui::Object(canvas, kStory)->gameObject();
            GameObject* buttons = Ui::Object(entry, "Parts")->gameObject();
            for (int i = 1; i <= parts; ++i) {
                GameObject* part = Ui::Object(buttons, "Part" + std::to_string(i))->gameObject();
                Ui::Image(part, "Picture", laidOut_, {300, 300});
            }
            // The component is added and given its references inside the build step, so they are
            // all in place before the frames below run.
            story = entry->AddComponent<StoryLevelManager>();
            story->StoriesButtons = buttons;
            story->PercentageText = Ui::Label(entry, "PercentageText", "");
            story->PercentageFiller = Ui::Image(entry, "PercentageFiller", laidOut_, {100, 10});
            story->PercentageIco = Ui::Object(entry, "PercentageIco")->gameObject();
            story->CompletedIco = Ui::Object(entry, "CompletedIco")->gameObject();
        });
        // These frames let the entry start up, which is when the buttons change from Part1 to
        // StoryAppleTreePart1. The tests rely on the final names.
        app.Frames(2);
    }
    std::string Part(int i) const { return kStory + std::string("Part") + std::to_string(i); }
    // Parts count from 1 and children from 0. The lookup goes by position because the buttons are
    // renamed.
    GameObject* PartButton(int i) const { return story->StoriesButtons->GetChild(size_t(i - 1)); }
    GameObject* Picture(int i) const { return PartButton(i)->GetChild(0); }
    // Effects are counted rather than just looked for, so that a repeated refresh stacking a
    // second one is noticed.
    int GrayEffects(int i) const {
        int n = 0;
        for (Component* c : Picture(i)->Components()) n += dynamic_cast<Grayscale*>(c) != nullptr;
        return n;
    }
    Vec2 PictureSize(int i) const { return Picture(i)->GetComponent<RectTransform>()->sizeDelta; }
    void WriteCapture(int i) {
        // The capture is 6 x 6 and the laid-out sprite 4 x 4, so the pixel size alone tells which
        // of them a part shows.
        Result<ImageBytes> png = EncodePng(Bitmap(6, 6));
        ASSERT_TRUE(png.ok());
        ASSERT_TRUE(AtomicFile::Write(app.DataFile(Part(i) + ".png"),
                                      {reinterpret_cast<const char*>(png->data()), png->size()}));
    }
    // The three values are stored separately and need not agree. A test can mark a part completed
    // at 10 percent, or leave one at 0 with a capture on disk.
    void SetPart(int i, float percent, const char* inProgress, const char* completed) {
        app.Prefs().SetFloat(Part(i) + "_fillPercentage", percent);
        app.Prefs().SetString(Part(i) + "_InProgress", inProgress);
        app.Prefs().SetString(Part(i) + "_Completed", completed);
    }
    std::string ShownPercentage() const { return story->PercentageText->text; }

    TestApp app;
    StoryLevelManager* story = nullptr;

private:
    Sprite laidOut_ = Sprite{"laid out", {}, {0, 0, 1, 1}, {4, 4}};
};

TEST_F(StoryLevelManagerTest, ThePartsAreNamedAfterTheStory) {
    BuildEntry(2);
    EXPECT_EQ(PartButton(1)->Name(), Part(1));
    EXPECT_EQ(PartButton(2)->Name(), Part(2));
}

TEST_F(StoryLevelManagerTest, ShowsTheMeanOfItsPartsAndThePercentageMarkUntilAllAreDone) {
    BuildEntry(3);
    for (int i = 1; i <= 3; ++i) WriteCapture(i);
    SetPart(1, 0, "No", "No");
    SetPart(2, 50, "Yes", "No");
    SetPart(3, 100, "Yes", "Yes");
    story->RefreshThumbnail();
    // The mean is (0 + 50 + 100) / 3 = 50, shown without a percent sign and as a fill of 0.5. A
    // part that was never started still counts in the divisor.
    EXPECT_EQ(story->fillPercentages, (std::vector<float>{0, 50, 100}));
    EXPECT_EQ(ShownPercentage(), "50");
    EXPECT_FLOAT_EQ(story->PercentageFiller->fillAmount, 0.5f);
    EXPECT_TRUE(story->PercentageIco->ActiveSelf());
    EXPECT_FALSE(story->CompletedIco->ActiveSelf());

    for (int i = 1; i <= 3; ++i) SetPart(i, 100, "Yes", "Yes");
    story->RefreshThumbnail();
    EXPECT_EQ(ShownPercentage(), "100");
    EXPECT_FALSE(story->PercentageIco->ActiveSelf());
    EXPECT_TRUE(story->CompletedIco->ActiveSelf()) << "every part completed";
}

TEST_F(StoryLevelManagerTest, AFourPartStoryRoundsItsMeanAndACompletedPartWithoutItsFileIsNotDone) {
    BuildEntry(4);
    for (int i = 1; i <= 3; ++i) WriteCapture(i);
    // The sum is 260, and 260 / 4 = 65. Part 4 adds its 10 although it has no capture, so a
    // missing file affects the mark but not the mean.
    const float percent[] = {100, 100, 50, 10};
    // Every part is stored as completed, even those at 50 and 10, and the entry must still keep
    // the percentage mark.
    for (int i = 1; i <= 4; ++i) SetPart(i, percent[i - 1], "Yes", "Yes");
    story->RefreshThumbnail();
    EXPECT_EQ(ShownPercentage(), "65");
    EXPECT_TRUE(story->PercentageIco->ActiveSelf()) << "part 4 has no capture to show";
}

TEST_F(StoryLevelManagerTest, EachPartShowsItsCaptureInColourOnceStartedAndGrayBefore) {
    BuildEntry(4);
    WriteCapture(1);
    WriteCapture(2);
    WriteCapture(3);
    SetPart(1, 100, "Yes", "Yes");
    SetPart(2, 40, "Yes", "No");
    SetPart(3, 0, "No", "No");  // restarted: its old capture stays on disk
    SetPart(4, 0, "No", "No");
    // This is a copy taken before the refresh, so the later comparison is with the picture as laid
    // out and not with whatever the refresh put there.
    const Sprite laidOut = Picture(4)->GetComponent<Image>()->sprite;
    story->RefreshThumbnail();
    story->RefreshThumbnail();  // a second refresh adds no second effect

    const struct {
        int part;
        int grayEffects;
        float side;
        // Colour and size follow different things. The stored state decides the gray, so part 3 is
        // gray despite its capture. The capture decides the size, so part 3 grows to 351 while
        // part 4 keeps its laid-out 300.
        bool capture;
    } expected[] = {{1, 0, 351, true}, {2, 0, 351, true}, {3, 1, 351, true}, {4, 1, 300, false}};
    for (const auto& e : expected) {
        SCOPED_TRACE(Part(e.part));
        EXPECT_EQ(GrayEffects(e.part), e.grayEffects);
        EXPECT_EQ(PictureSize(e.part), Vec2(e.side, e.side));
        const Sprite& shown = Picture(e.part)->GetComponent<Image>()->sprite;
        EXPECT_EQ(shown.pixelSize, (e.capture ? IntSize{6, 6} : laidOut.pixelSize));
        // A part with a capture must show another texture than the laid-out one, and a part
        // without must still show that same texture.
        EXPECT_EQ(shown.texture == laidOut.texture, !e.capture);
    }
}

TEST_F(StoryLevelManagerTest, RefreshAllReachesHiddenEntriesAndAStoryWithoutPartsShowsZero) {
    BuildEntry(2);
    // The entry is hidden before the refresh, so a search through active objects alone would miss
    // it and leave the old text.
    story->gameObject()->SetActive(false);
    SetPart(1, 30, "Yes", "No");
    SetPart(2, 60, "Yes", "No");
    StoryLevelManager::RefreshAll();
    // The mean is (30 + 60) / 2 = 45. No captures were written, so the percentages come from the
    // stored values alone.
    EXPECT_EQ(ShownPercentage(), "45");

    // The container reference is emptied after a normal refresh, so the 0 must replace the 45
    // already shown.
    story->StoriesButtons = ObjRef();
    story->RefreshThumbnail();
    EXPECT_EQ(ShownPercentage(), "0") << "no parts: nothing to average, and no division by 0";
    // With no parts, none is unfinished, so the entry counts as completed even though it reads 0.
    EXPECT_TRUE(story->CompletedIco->ActiveSelf());
}

}  // namespace
}  // namespace tv
