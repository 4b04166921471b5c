// Palette entries: the check after construction, finishing, the selection that follows, the
// strip scroll, and the reset.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardTestScreen.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/PrefKeyBatch.h"

namespace tv::test {
namespace {

// One row of `n` colours, all different: a strip longer than the screen.
Bitmap Rainbow(int n) {
    Bitmap b(n, 1);
    // Blue drops by one per column, which keeps neighbours and distant columns apart. At the 30
    // columns used here red reaches 10 + 29 * 7 = 213, so it still fits its byte.
    for (int x = 0; x < n; ++x) b.SetPixel(x, 0, {uint8_t(10 + x * 7), 80, uint8_t(200 - x), 255});
    return b;
}

TEST(Palette, CheckCountsRestoredCellsFinishesFullNumbersAndLiftsTheFader) {
    TestApp app;
    BoardTestScreen screen(app);
    // Numbers: red 1 (two cells), green 2 (one cell), blue 3.
    app.Prefs().SetInt("Level2_1_0", 5);  // green
    // Stored values must be in place before Open, since the cells read them while the level
    // starts. This one is the lower red cell; the upper one, at y = 1, stays unfilled.
    app.Prefs().SetInt("Level2_0_0", 5);  // one of the reds
    screen.Open(Picture({"RBB", "RGB"}), "Level2");
    ColorSwatch& red = screen.entry(1);
    ColorSwatch& green = screen.entry(2);
    // Red has two cells and one stored value, so it is restored half done, while green's only cell
    // is stored and finishes its entry.
    EXPECT_EQ(red.PixelsCount, 2);
    EXPECT_EQ(red.ColoredPixels, 1);
    EXPECT_FALSE(red.Completed);
    EXPECT_TRUE(green.Completed);
    EXPECT_TRUE(green.imgDone->gameObject()->ActiveSelf());
    // A finished entry hides the parent of its filler, not just the filler, and blanks its number.
    EXPECT_FALSE(green.Filler->gameObject()->Parent()->ActiveSelf());
    EXPECT_EQ(green.Text->text, "");
    EXPECT_EQ(screen.cell(1, 0).myColorSwatch(), &green);
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &red) << "first unfinished entry";
    EXPECT_GE(screen.Plays(&SoundFX::ColorSwatchCompleteAS), 1)
        << "finishing an entry during the check plays its sound";
    auto* fader = screen.manager().Fader->GetComponent<CanvasGroup>();
    // A transparent fader could still swallow input, so its raycast blocking is checked as well as
    // its alpha.
    EXPECT_EQ(fader->alpha, 0);
    EXPECT_FALSE(fader->blocksRaycasts);
}

// A board and a store both too big for the caches: cells then ask for the stored values of the
// cells ahead of them while they read their own (a hint that must change nothing), at their
// first frame and in the check.
TEST(Palette, ABigBoardOverABigStoreRestoresAndCountsExactlyTheStoredCells) {
    constexpr int kSide = 256;  // 65,536 cells: where the hints start
    Bitmap picture(kSide, kSide);
    // Columns repeat in three colours, numbered 1 to 3 from the left: 86 columns for number 1 and
    // 85 each for the other two.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            picture.SetPixelFromBottom(x, y, {uint8_t(40 + 60 * (x % 3)), 90, 200, 255});
    TestApp app;
    BoardTestScreen screen(app);
    PrefKeyBatch otherLevel, stored;
    auto key = [](const char* level, int x, int y) {
        return std::string(level) + "_" + std::to_string(x) + "_" + std::to_string(y);
    };
    int storedOfTwo = 0;
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) {
            // The values of another level only make the store big; they must not show up in the
            // counts for Level2.
            otherLevel.Add(key("Level3", x, y));
            // Number 1 (x % 3 == 0) stored whole, number 2 on even rows, number 3 not at all.
            if (x % 3 == 0 || (x % 3 == 1 && y % 2 == 0)) stored.Add(key("Level2", x, y));
            // Counted independently of the board as the expected result: 85 columns times 128 even
            // rows gives 10,880.
            storedOfTwo += x % 3 == 1 && y % 2 == 0;
        }
    app.Prefs().SetInts(otherLevel, 5);
    app.Prefs().SetInts(stored, 5);
    // Without this the test could pass while the hints were never used.
    ASSERT_TRUE(app.Prefs().WorthPrefetching());
    screen.Open(picture, "Level2");
    ColorSwatch& one = screen.entry(1);
    ColorSwatch& two = screen.entry(2);
    ColorSwatch& three = screen.entry(3);
    EXPECT_TRUE(one.Completed);
    EXPECT_EQ(one.ColoredPixels, one.PixelsCount);
    EXPECT_FALSE(two.Completed);
    EXPECT_EQ(two.ColoredPixels, storedOfTwo);
    EXPECT_EQ(three.ColoredPixels, 0);
    // The total covers both numbers: 86 * 256 = 22,016 cells of number 1 plus 10,880 of number 2,
    // which is 32,896.
    EXPECT_EQ(screen.game().FilledPixelsCount, int(stored.Size()));
    // Stops after five mismatches, so a broken restore does not print thousands of failures.
    int wrong = 0;
    for (int x = 0; x < kSide && wrong < 5; ++x)
        for (int y = 0; y < kSide && wrong < 5; ++y) {
            const bool want = x % 3 == 0 || (x % 3 == 1 && y % 2 == 0);
            if (screen.cell(x, y).IsFilledIn() != want) {
                ++wrong;
                ADD_FAILURE() << "cell " << x << "," << y << " filled: " << !want;
            }
        }
    // Cell 1,1 belongs to number 2 on an odd row, so it was never stored, and asking ahead for it
    // must not create a value.
    EXPECT_EQ(app.Prefs().GetInt(key("Level2", 1, 1)), 0) << "an unstored cell got a value";
}

TEST(Palette, LastCellOfTheOnlyNumberCompletesTheLevel) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RR"}), "Level10");
    screen.TapCell(0, 0);
    // One of two cells is filled, so neither the entry nor the level may finish yet.
    EXPECT_FALSE(screen.manager()._levelCompleted);
    screen.TapCell(1, 0);
    EXPECT_TRUE(screen.entry(1).Completed);
    EXPECT_TRUE(screen.manager()._levelCompleted);
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1))
        << "with every entry finished the selection stays on the last one";
    EXPECT_TRUE(screen.manager().LevelCompletePanel->ActiveSelf());
    EXPECT_EQ(app.Prefs().GetString("Level10_Completed"), "Yes");
}

TEST(Palette, FinishingAnEntrySelectsTheFirstUnfinishedInStripOrder) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGB"}), "Level11");
    // Number 1 is selected at the start, so blue has to be chosen before its tap can fill
    // anything.
    screen.entry(3).SelectColorToPaint();
    screen.TapCell(2, 0);
    EXPECT_TRUE(screen.entry(3).Completed);
    // The search starts from the front of the strip, not from the entry just finished, so entry 1
    // is chosen.
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1));
    // A finished entry's button does nothing.
    screen.entry(3).SelectColorToPaint();
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1));
}

TEST(Palette, ResetReturnsEveryEntryToUnfinishedWithNumberOneSelected) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level11");
    screen.cell(0, 0).Fill();
    screen.cell(1, 0).Fill();
    ASSERT_TRUE(screen.entry(2).Completed);
    // Entry 2 is reset last, yet number 1 must end up selected: the result does not follow the
    // order of the calls.
    for (int k = 1; k <= 2; ++k) screen.entry(k).ResetSwatch();
    for (int k = 1; k <= 2; ++k) {
        ColorSwatch& e = screen.entry(k);
        EXPECT_FALSE(e.Completed);
        EXPECT_EQ(e.Text->text, std::to_string(k));
        EXPECT_EQ(e.ColoredPixels, 0);
        EXPECT_EQ(e.Filler->fillAmount, 0);
        EXPECT_TRUE(e.Filler->gameObject()->Parent()->ActiveSelf());
        EXPECT_FALSE(e.imgDone->gameObject()->ActiveSelf());
    }
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1));
}

TEST(Palette, StripScrollsOnlyForEntriesOffScreenAndEndsExactlyAtTheGoal) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Rainbow(30), "Level13");
    ScrollRect* strip = screen.manager().ColorsData->GetComponent<ScrollRect>();
    ASSERT_NE(strip, nullptr);
    RectTransform* content = strip->content.Get();
    // Remembered before anything is selected; the first half of the test demands that the strip
    // has not moved from here.
    const Vec2 start = content->anchoredPosition;

    screen.entry(2).SelectColorToPaint();
    app.Frames(5);
    EXPECT_EQ(content->anchoredPosition, start) << "an entry on screen does not scroll";

    GameObject* target = screen.entry(25).gameObject();
    ASSERT_GT(target->Position().x, float(Screen::Width())) << "entry 25 starts off screen";
    GameObject* view = strip->gameObject();
    // Both positions are taken in the strip's own space and before the selection, while the
    // content is at rest. The entry lies t - c from the content's origin, so placing the content
    // at c - t + 100 leaves the entry 100 units past the zero point. With c = 0 and t = 2000 the
    // goal is -1900.
    const float c = view->InverseTransformPoint(content->gameObject()->Position().xy()).x;
    const float t = view->InverseTransformPoint(target->Position().xy()).x;
    const Vec2 goal{c - t + 100, 0};
    screen.entry(25).SelectColorToPaint();
    // Twenty frames are about a third of a second, which catches the scroll on its way; with the
    // wait below it has had about one second.
    app.Frames(20);
    EXPECT_NE(content->anchoredPosition, goal) << "the scroll takes its time";
    app.Wait(0.7f);
    EXPECT_EQ(content->anchoredPosition, goal) << "within a second it ends exactly there";
    EXPECT_LT(target->Position().x, float(Screen::Width()));
}

TEST(Palette, AFinishedEntryLetsGoOfItsHighlightSoOnlyOneLooksSelected) {
    // An entry can finish in two ways, and both must drop the highlight: cell by cell, or all at
    // once by the magic fill.
    for (bool magic : {false, true}) {
        SCOPED_TRACE(magic ? "magic" : "taps");
        TestApp app;
        BoardTestScreen screen(app);
        screen.Open(Picture({"RGB", "RGB"}), "Level16");
        screen.entry(2).SelectColorToPaint();
        if (magic) {
            screen.manager()._PowerMagicFill = true;
            // One tap is enough here, because the magic fill paints both green cells.
            screen.TapCell(1, 0);
        } else {
            screen.TapCell(1, 0);
            screen.TapCell(1, 1);
        }
        ASSERT_TRUE(screen.entry(2).Completed);
        EXPECT_FALSE(screen.entry(2).newBorder->ActiveSelf()) << "the finished entry";
        EXPECT_FALSE(screen.entry(2).Selected);
        // Adds up the visible borders, so a second highlighted entry would give 2.
        int framed = 0;
        for (int k = 1; k <= 3; ++k) framed += screen.entry(k).newBorder->ActiveSelf();
        EXPECT_EQ(framed, 1);
        EXPECT_TRUE(screen.entry(1).newBorder->ActiveSelf()) << "the entry selected next";
    }
}

TEST(Palette, ARestartBringsTheStripBackToItsStart) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Rainbow(30), "Level13");
    ScrollRect* strip = screen.manager().ColorsData->GetComponent<ScrollRect>();
    RectTransform* content = strip->content.Get();
    const Vec2 start = content->anchoredPosition;
    screen.entry(25).SelectColorToPaint();
    app.Wait(1.5f);
    // Makes sure there is a scroll to undo; otherwise the final comparison would prove nothing.
    ASSERT_NE(content->anchoredPosition, start) << "scrolled to entry 25";
    // Each colour has a single cell, so this finishes entries 1 to 10 and the restart must bring
    // finished entries back too.
    for (int x = 0; x < 10; ++x) screen.cell(x, 0).Fill();

    screen.manager().btnRestartLevel();
    // Gives a scroll the time to end, so that the resting position is compared and not one on the
    // way.
    app.Wait(1.5f);
    EXPECT_EQ(content->anchoredPosition, start) << "as on a fresh opening";
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1));
    // Only the selected entry is ringed in its colour; the others look unselected again.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(screen.entry(k).Border->color == Color::White(), k != 1) << k;
    // Together the two bounds place entry 1 between the left and right edges of the screen.
    EXPECT_LT(screen.entry(1).gameObject()->Position().x, float(Screen::Width()));
    EXPECT_GT(screen.entry(1).gameObject()->Position().x, 0);
}

}  // namespace
}  // namespace tv::test
