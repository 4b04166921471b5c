// Rectangles from anchors and pivots, the canvas scale, and the layout groups' placement of
// children, checked through the screen rectangles the layout pass produces.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tv {
namespace {

// Compares the four numbers one by one within a hundredth of a pixel, which absorbs rounding from
// scales and from thirds of spare space, so a failure names the coordinate that is off. Pass
// `what` from table-driven tests, as the line number is the same for every case.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

// Googletest builds a new fixture for each test, so every test starts with an empty world and one
// canvas. Objects go straight under that canvas or under a Box.
class UiLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The current world is a global pointer to this fixture's member; TearDown has to clear
        // it.
        World::SetCurrent(&world);
        Screen::Set(1080, 1920);  // scale factor 1: canvas units are pixels
        canvas = Ui::Canvas(world, "Canvas")->gameObject();
    }
    // Runs before the `world` member is destroyed, so the global pointer does not outlive the
    // world it points to.
    void TearDown() override { World::SetCurrent(nullptr); }

    // A fixed-size box at the canvas centre, as a parent for the cases.
    RectTransform* Box(Vec2 size) {
        // The canvas centre is (540, 960) in pixels, so a 400 x 200 box covers x 540 - 200 = 340
        // to 740 and y 960 - 100 = 860 to 1060. The expected rectangles in the tests are worked
        // out from edges found this way.
        RectTransform* box = Ui::Object(canvas, "Box", size);
        return box;
    }
    RectTransform* Child(GameObject* parent, Vec2 size) {
        return Ui::Object(parent, "Child", size);
    }

    World world;
    GameObject* canvas = nullptr;
};

// The reference layout is 1080 x 1920. Fit takes the smaller of the two ratios: 1920 x 1080 gives
// 1.78 and 0.5625, so 0.5625. MatchWidthOrHeight blends from the width ratio at 0 to the height
// ratio at 1, and the blend is geometric: for 540 x 1920 the ratios are 0.5 and 1, and halfway is
// sqrt(0.5 * 1) = 0.7071, not the average 0.75.
TEST_F(UiLayoutTest, CanvasScaleFitsTheReferenceLayoutOnEveryScreen) {
    struct Case {
        int w, h;
        Canvas::ScaleMode mode;
        float match, factor;
    };
    const Case cases[] = {
        {1080, 1920, Canvas::ScaleMode::Fit, 0, 1.0f},
        {540, 960, Canvas::ScaleMode::Fit, 0, 0.5f},
        {1080, 2400, Canvas::ScaleMode::Fit, 0, 1.0f},     // tall phone: width decides
        {1920, 1080, Canvas::ScaleMode::Fit, 0, 0.5625f},  // landscape: height decides
        {540, 1920, Canvas::ScaleMode::MatchWidthOrHeight, 0, 0.5f},
        {540, 1920, Canvas::ScaleMode::MatchWidthOrHeight, 1, 1.0f},
        {540, 1920, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.w, c.h, c.mode, c.match), c.factor, 1e-5f)
            << c.w << "x" << c.h;

    // The root maps canvas units onto the screen: its rectangle covers the screen exactly.
    Screen::Set(540, 960);
    // The screen changed after the canvas was made, so a layout pass has to run before screen
    // rectangles are read.
    Canvas::ForceUpdateCanvases();
    ExpectRect(canvas->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 540, 960});
    RectTransform* corner = Ui::Object(canvas, "Corner", {200, 100});
    // Pin takes the offset and size in canvas units, and the scale here is 0.5. The 20 and 40 unit
    // margins become 10 and 20 pixels and the 200 x 100 size becomes 100 x 50, which puts the
    // lower left corner at (430, 890).
    Ui::Pin(corner, TextAnchor::UpperRight, {-20, -40}, {200, 100});
    Canvas::ForceUpdateCanvases();
    ExpectRect(corner->ScreenRect(), {540 - 10 - 100, 960 - 20 - 50, 100, 50});
}

// A rectangle's size is the anchor span times the parent's size plus `size`, and its pivot sits at
// `pos` from the anchors. For "stretched with margins" that is 400 - 40 = 360 by 200 - 20 = 180,
// centred, so it starts at (360, 870). For "top strip" the pivot is the top edge: 1060 - 10 =
// 1050, less the height 60, gives y 990.
TEST_F(UiLayoutTest, AnchorsPivotAndOffsetsGiveTheRectangle) {
    RectTransform* parent = Box({400, 200});  // screen x 340..740, y 860..1060
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect screen;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {490, 935, 100, 50}},
        {"bottom-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {100, 50},
         {550, 980, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {360, 870, 360, 180}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {340, 990, 400, 60}},
        {"right column", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {80, 0}, {660, 860, 80, 200}},
    };
    // Children of earlier cases stay under the parent. It has no layout group, so they do not
    // shift the later ones.
    for (const Case& c : cases) {
        RectTransform* rt = Child(parent->gameObject(), {});
        Ui::Anchor(rt, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
        Canvas::ForceUpdateCanvases();
        ExpectRect(rt->ScreenRect(), c.screen, c.what);
    }

    // Offsets are the corners relative to the anchors; setting them keeps the other corner.
    RectTransform* rt = Child(parent->gameObject(), {});
    // The pivot is off centre on purpose: a setter that ignored it, or assumed one half, would
    // move the opposite corner and fail the checks below.
    Ui::Anchor(rt, {0, 0}, {1, 1}, {0.25f, 0.75f}, {}, {});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Read after both setters have run, so this also proves that setting the maximum left the
    // minimum alone. The rectangle then measures 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140, from
    // (340 + 10, 860 + 20).
    EXPECT_EQ(rt->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vec2(-30, -40));
    Canvas::ForceUpdateCanvases();
    ExpectRect(rt->ScreenRect(), {350, 880, 360, 140});
    // The anchors still span the parent's 400 units, so a width of 100 needs a size delta of -300
    // and not 100. The result is read without another layout pass.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->GetRect().w, 100, 1e-4f);
}

TEST_F(UiLayoutTest, AMoveByTheTransformIsKeptAsAnAnchoredOffset) {
    RectTransform* parent = Box({400, 200});
    RectTransform* rt = Child(parent->gameObject(), {50, 50});
    // Places the child at its parent's centre first, so that the move below starts from a settled
    // position.
    Canvas::ForceUpdateCanvases();
    // Game code moves a UI object the way it moves any object; the next pass keeps the move
    // and parents that resize carry it along.
    rt->gameObject()->SetLocalPosition({30, -20, 0});
    // This pass must turn the moved position into an anchored offset; if it placed the child from
    // the old offset instead, the move would be lost.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->anchoredPosition, Vec2(30, -20));
    // Local positions count from the parent's centre, so the new anchor, its upper right corner,
    // lies at (200, 100). The kept offset (30, -20) is added to that, giving (230, 80).
    rt->anchorMin = rt->anchorMax = {1, 1};
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rt->gameObject()->LocalPosition().x, 200 + 30, 1e-4f);
    EXPECT_NEAR(rt->gameObject()->LocalPosition().y, 100 - 20, 1e-4f);

    // Moved to another parent keeping its place on the screen, it stays there.
    RectTransform* other = Box({100, 100});
    other->anchoredPosition = {-300, 0};
    Canvas::ForceUpdateCanvases();
    const Rect before = rt->ScreenRect();
    // The `true` asks for the place on the screen to be kept. The child's centre is at (770, 1040)
    // and the new parent's upper right corner at (290, 1010), so its anchored offset has to become
    // (480, 30) for the next pass to leave it there.
    rt->gameObject()->SetParent(other->gameObject(), true);
    Canvas::ForceUpdateCanvases();
    ExpectRect(rt->ScreenRect(), before, "reparented");

    // A stretched child takes its size from whichever parent it has now.
    RectTransform* fill = Child(parent->gameObject(), {0, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    // No layout pass runs from here to the end of the test, so Size() has to follow the present
    // anchors and parent at once. With a zero size delta it equals the parent's size.
    EXPECT_EQ(fill->Size(), Vec2(400, 200));
    fill->gameObject()->SetParent(other->gameObject());
    EXPECT_EQ(fill->Size(), Vec2(100, 100));
    GameObject* plain = world.Create("Plain", canvas);
    fill->gameObject()->SetParent(plain);
    EXPECT_EQ(fill->Size(), Vec2(0, 0)) << "a parent without a rectangle gives none";
    plain->AddComponent<RectTransform>()->sizeDelta = {60, 30};
    EXPECT_EQ(fill->Size(), Vec2(60, 30)) << "until it gets one";
}

// Main is the axis children are lined up along, cross the other one. In "row, lower right" the
// children and gaps need 100 + 60 + 120 + 2 * 5 = 290 and the padded area ends at x 740 - 20 =
// 720, so the row starts at 430; its bottom is 810 + 40 = 850. In "row, sizes controlled" the
// total is 300 of 370, and half the spare 70 moves the start from 350 to 385.
TEST_F(UiLayoutTest, LinearGroupsPlaceChildrenInOrder) {
    struct Case {
        const char* what;
        bool vertical, controlMain, controlCross, expandMain, expandCross;
        TextAnchor align;
        std::vector<Rect> expected;  // children's screen rectangles
    };
    // Group: 400 x 300 at screen (340, 810); padding l10 r20 t30 b40, spacing 5; children
    // 100x50, 60x80 (preferred 70x90 from a layout element), 120x40.
    const Case cases[] = {
        {"row, upper left",
         false,
         false,
         false,
         false,
         false,
         TextAnchor::UpperLeft,
         {{350, 1030, 100, 50}, {455, 1000, 60, 80}, {520, 1040, 120, 40}}},
        {"row, lower right",
         false,
         false,
         false,
         false,
         false,
         TextAnchor::LowerRight,
         {{430, 850, 100, 50}, {535, 850, 60, 80}, {600, 850, 120, 40}}},
        {"row, sizes controlled",
         false,
         true,
         true,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{385, 940, 100, 50}, {490, 920, 70, 90}, {565, 945, 120, 40}}},
        {"row, controlled and expanded",
         false,
         true,
         true,
         true,
         true,
         TextAnchor::UpperLeft,
         {{350, 850, 100 + 70 / 3.0f, 230},
          {350 + 100 + 70 / 3.0f + 5, 850, 70 + 70 / 3.0f, 230},
          {350 + 170 + 140 / 3.0f + 10, 850, 120 + 70 / 3.0f, 230}}},
        {"column, upper centre",
         true,
         false,
         false,
         false,
         false,
         TextAnchor::UpperCenter,
         {{485, 1030, 100, 50}, {505, 945, 60, 80}, {475, 900, 120, 40}}},
        {"column, expanded without control spreads the slots",
         true,
         false,
         false,
         true,
         false,
         TextAnchor::UpperLeft,
         {{350, 1030, 100, 50},
          {350, 1080 - 50 - 50 / 3.0f - 5 - 80, 60, 80},
          {350, 1080 - 130 - 100 / 3.0f - 10 - 40, 120, 40}}},
    };
    // Expansion shares spare room equally. The controlled row has 370 - 300 = 70 left, so each
    // child grows by 70 / 3. The column without control has 230 - 180 = 50 left, so each slot
    // grows by 50 / 3 while the child keeps its size at the slot's top.
    for (const Case& c : cases) {
        RectTransform* group = Box({400, 300});
        // The two branches yield unrelated pointer types, so one is cast to the shared base;
        // without it the conditional expression would not compile.
        LinearLayoutGroup* g = c.vertical
                                   ? static_cast<LinearLayoutGroup*>(
                                         group->gameObject()->AddComponent<VerticalLayoutGroup>())
                                   : group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = {10, 20, 30, 40};
        g->spacing = 5;
        g->childAlignment = c.align;
        // The group's flags are named by width and height, the table's by main and cross axis, so
        // they swap with the direction.
        g->childControlWidth = c.vertical ? c.controlCross : c.controlMain;
        g->childControlHeight = c.vertical ? c.controlMain : c.controlCross;
        g->childForceExpandWidth = c.vertical ? c.expandCross : c.expandMain;
        g->childForceExpandHeight = c.vertical ? c.expandMain : c.expandCross;
        RectTransform* a = Child(group->gameObject(), {100, 50});
        RectTransform* b = Child(group->gameObject(), {60, 80});
        // The preferred 70 x 90 counts just where the group controls sizes; elsewhere the expected
        // rectangles keep 60 x 80.
        Ui::PreferSize(b->gameObject(), {70, 90});
        // Sits between two visible children and is larger than the group, so counting its size or
        // even one extra spacing would shift the last child.
        RectTransform* hidden = Child(group->gameObject(), {500, 500});
        hidden->gameObject()->SetActive(false);  // inactive children take no room
        RectTransform* d = Child(group->gameObject(), {120, 40});
        Canvas::ForceUpdateCanvases();
        ExpectRect(a->ScreenRect(), c.expected[0], c.what);
        ExpectRect(b->ScreenRect(), c.expected[1], c.what);
        ExpectRect(d->ScreenRect(), c.expected[2], c.what);
        // Clears the group and its children before the next case builds its own in the same place;
        // a, b and d must not be used after this.
        world.DestroyImmediate(group->gameObject());
    }
}

TEST_F(UiLayoutTest, GridFillsRowsAndFitsColumnsToItsWidth) {
    RectTransform* group = Box({430, 400});  // x 325..755, top 1160
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 60};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 10, 10};
    std::vector<RectTransform*> cells;
    // The 1 x 1 size is a throwaway: the grid gives its children the cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(Child(group->gameObject(), {1, 1}));
    Canvas::ForceUpdateCanvases();
    // (430 - 10 + 10) / 110 = 3 columns whose block (320) is left-aligned.
    EXPECT_EQ(grid->ColumnCount(5), 3);
    ExpectRect(cells[0]->ScreenRect(), {330, 1160 - 10 - 60, 100, 60});
    ExpectRect(cells[2]->ScreenRect(), {330 + 220, 1160 - 10 - 60, 100, 60});
    ExpectRect(cells[3]->ScreenRect(), {330, 1160 - 10 - 140, 100, 60});
    // Five cells in three columns make two rows: 20 of padding, 2 * 60 of cells and one gap of 20,
    // so 160.
    EXPECT_NEAR(grid->PreferredHeight(), 20 + 2 * 60 + 20, 1e-4f);

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns put five cells in three rows. Cell 4 is first in the third row, two steps of 60
    // + 20 = 160 below the first, and the block is shifted by (420 - 210) / 2 = 105.
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    Canvas::ForceUpdateCanvases();
    // Two columns (210 wide) centred in the 420 inside the padding.
    ExpectRect(cells[1]->ScreenRect(), {330 + 105 + 110, 1160 - 10 - 60, 100, 60});
    ExpectRect(cells[4]->ScreenRect(), {330 + 105, 1160 - 10 - 60 - 160, 100, 60});
    EXPECT_NEAR(grid->PreferredWidth(), 10 + 210, 1e-4f);
}

TEST_F(UiLayoutTest, ContentSizeFitterGrowsAListWithItsRows) {
    // The usual scroll list: content pinned to the top, a column of rows, height fitted.
    RectTransform* content = Box({600, 0});
    // With anchor and pivot both on the top edge, a change of height moves the bottom edge alone.
    // A centred pivot would push the list's top up as rows are added.
    Ui::Anchor(content, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {600, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 20, 20};
    column->spacing = 10;
    // Control and expansion together widen the rows from 10 to the full 600. Height control is
    // left alone, and the rows keep their 120.
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* rows[3];
    for (auto& row : rows) row = Child(content->gameObject(), {10, 120});
    Canvas::ForceUpdateCanvases();
    // Padding 20 + 20, three rows of 120 and two gaps of 10 make 420, in place of the zero height
    // set above.
    EXPECT_NEAR(content->GetRect().h, 40 + 3 * 120 + 2 * 10, 1e-4f);
    // Rows take the full width and run down from the top, which stays where it was pinned.
    ExpectRect(content->ScreenRect(), {240, 1920 - 100 - 420, 600, 420});
    ExpectRect(rows[2]->ScreenRect(), {240, 1920 - 100 - 20 - 120 * 3 - 20, 600, 120});

    // A hidden row takes its gap with it: 40 + 240 + 10 = 290.
    rows[1]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(content->GetRect().h, 40 + 2 * 120 + 10, 1e-4f);
    // The middle row is still hidden, so this makes three active rows again and the height returns
    // to 420.
    Ui::Object(content->gameObject(), "New row", {10, 120});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);  // no frame needed
    EXPECT_NEAR(content->GetRect().h, 40 + 3 * 120 + 2 * 10, 1e-4f);
}

}  // namespace
}  // namespace tv
