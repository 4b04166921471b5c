// Cell shapes on the real main screen: the play screen's drawer and shape buttons, the
// completion panel's shape buttons and reset, the stored shape through leaving, reopening and
// restarting, the fill burst at every zoom and the numbers on highlighted cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "board/ColorSwatch.h"
#include "board/ShapeControls.h"
#include "board/ShowCompleteAnimation.h"
#include "common/DrawerAnimator.h"
#include "common/LevelKeys.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Theme.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "layout/CellShapeSprites.h"
#include "library/ThumbnailFixture.h"
#include "platform/Prefs.h"

namespace tv::test {
namespace {

// These are the indices that ShapeSprite, ShapeBorderSprite and the marker arrays take. The
// polygon is 3 and is written as a plain number where it is needed.
constexpr int kSquare = 0, kCircle = 1, kTriangle = 2;

// Adds shape checks to the thumbnail fixture, which supplies the app, the opening, filling and
// leaving of levels and the captured files. The checks compare three things that must agree after
// a change: the stored name, the sprites on the cells and the active markers.
class CellShapes : public ThumbnailFixture {
protected:
    std::string Stored(const std::string& level) {
        return Prefs::GetString(LevelKeys::CurrentShape(level));
    }
    // Every cell of the board has this face and border.
    void ExpectCells(const Sprite* face, const Sprite* border) {
        // Counting the cells keeps the check from passing on a board that has none.
        int cells = 0;
        for (const Ref<Pixel>& ref : Game::Instance->Pixels) {
            Pixel* p = ref.Get();
            // Pixels can hold empty references, so each one is tested before use.
            if (!p) continue;
            ++cells;
            // A failed assertion here leaves only this helper, and the test that called it goes
            // on.
            ASSERT_EQ(p->FaceSprite(), face) << p->PlayerPrefID();
            ASSERT_EQ(p->BorderSprite(), border) << p->PlayerPrefID();
        }
        EXPECT_GT(cells, 0);
    }
    void ExpectShape(int shape) {
        ExpectCells(gm().ShapeSprite(shape), gm().ShapeBorderSprite(shape));
    }
    // Exactly the two markers of `shape` show (-1: none of the completion panel's).
    void ExpectMarkers(int playShape, int panelShape) {
        // Both arrays are in shape index order: square, circle, triangle, polygon.
        const ObjRef* play[] = {&gm().ActiveSquareGP, &gm().ActiveCircleGP, &gm().ActiveTriangleGP,
                                &gm().ActivePolygonGP};
        const ObjRef* panel[] = {&gm().LevelCompleteActiveSquare, &gm().LevelCompleteActiveCircle,
                                 &gm().LevelCompleteActiveTriangle,
                                 &gm().LevelCompleteActivePolygon};
        // An index of -1 equals no i, so it demands that all four markers of that row are off.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(play[i]->Get()->ActiveSelf(), i == playShape) << "play marker " << i;
            EXPECT_EQ(panel[i]->Get()->ActiveSelf(), i == panelShape) << "panel marker " << i;
        }
    }
    void ChooseInPlay(const std::string& button) {
        ASSERT_TRUE(app.Click("ShapesButton"));
        // The shape buttons are offered only while the drawer is open, so the opening tween gets
        // time to finish before the click.
        app.Wait(0.4f);
        ASSERT_TRUE(app.Click(button));
        app.Frames(2);
    }
    void Complete() {
        BuildMenu();
        // The size can include empty places, so it is at least the number of cells and enough to
        // finish the picture.
        Fill(int(Game::Instance->Pixels.size()));
        ASSERT_TRUE(IsShown(gm().LevelCompletePanel));
        // Finishing captures a thumbnail. Waiting for it lets callers read the file at once and
        // keeps it from being mistaken for a later capture.
        WaitForTheCapture();
    }
};

TEST_F(CellShapes, AShapeChosenInPlaySurvivesLeavingWithProgressAndReopening) {
    Open("Level1");
    EXPECT_EQ(Stored("Level1"), "Square");
    ChooseInPlay("ShapeCircle");
    EXPECT_EQ(Stored("Level1"), "Circle");
    ExpectShape(kCircle);
    ExpectMarkers(kCircle, kCircle);

    // One filled cell is what makes the shape last: a board left untouched goes back to Square, as
    // the next test shows.
    Fill(1);
    LeaveAndWait();
    Reopen("Level1");
    ExpectShape(kCircle);
    ExpectMarkers(kCircle, kCircle);
    // The fill effect follows the stored shape.
    Pixel* cell = Game::Instance->Pixels[0].Get();
    // The last unfilled cell wins. The first reference is only the starting value.
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (ref && !ref->IsFilledIn()) cell = ref.Get();
    cell->ShowFX();
    app.Frames(1);
    GameObject* fx = app.GetWorld().FindWithTag("ColorBlast");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetComponentInChildren<ParticleBurst>()->sprite,
              CellShapeSprites::Burst(kCircle));
}

TEST_F(CellShapes, AShapeChosenOnAnUntouchedBoardFallsBackToSquareOnLeaving) {
    Open("Level1");
    ChooseInPlay("ShapeTriangle");
    EXPECT_EQ(Stored("Level1"), "Triangle");
    LeaveAndWait();
    EXPECT_EQ(Stored("Level1"), "Square");
    Reopen("Level1");
    ExpectShape(kSquare);
    ExpectMarkers(kSquare, kSquare);
}

TEST_F(CellShapes, ChangingTheShapeSwapsSpritesOnTheSameCellsAndNothingElse) {
    Open("Level1");
    Fill(3);
    GameObject* holder = Game::Instance->PixelsHolder.Get();
    // The addresses are kept, not just the number of children. Equal lists afterwards show that
    // the same objects are still there in the same order.
    const std::vector<GameObject*> before(holder->Children().begin(), holder->Children().end());
    std::vector<Color> faces;
    int filled = 0;
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (Pixel* p = ref.Get()) {
            faces.push_back(p->FaceColor());
            filled += p->IsFilledIn();
        }
    ChooseInPlay("ShapePolygon");
    ExpectShape(3);
    const std::vector<GameObject*> after(holder->Children().begin(), holder->Children().end());
    EXPECT_EQ(after, before) << "the board was rebuilt";
    // Both loops walk Pixels in the same order and skip the same empty places, so faces[i] belongs
    // to the cell at hand.
    size_t i = 0;
    int stillFilled = 0;
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (Pixel* p = ref.Get()) {
            EXPECT_EQ(p->FaceColor(), faces[i++]);
            stillFilled += p->IsFilledIn();
        }
    EXPECT_EQ(stillFilled, filled);
}

TEST_F(CellShapes, ARestartBuildsTheBoardAgainInTheStoredShape) {
    Open("Level1");
    ChooseInPlay("ShapeTriangle");
    Fill(2);
    // A restart keeps the chosen shape, whereas leaving an untouched board resets it.
    gm().btnRestartLevel();
    app.Frames(2);
    EXPECT_EQ(Stored("Level1"), "Triangle");
    ExpectShape(kTriangle);
}

TEST_F(CellShapes, ACompletionPanelChangeRecapturesWithoutParticlesAndResetStoresNothing) {
    Open("Level1");
    Complete();
    // The file's bytes serve as the reference: a new capture in another shape has to differ from
    // them.
    const std::string square = ReadFile("Level1.png");
    ASSERT_FALSE(square.empty());
    // A replay is running: the change shows every cell at once.
    Game::Instance->PixelsHolder->GetComponent<ShowCompleteAnimation>()->fillAnim();
    app.Frames(1);

    ASSERT_TRUE(app.Click("LevelCompleteCircle"));
    EXPECT_TRUE(gm().changeShape);
    for (GameObject* cell : Game::Instance->PixelsHolder->Children())
        ASSERT_TRUE(cell->ActiveSelf());
    // On the completion panel the border uses the same sprite as the face. During play it has a
    // sprite of its own, which is why ExpectShape does not fit here.
    ExpectCells(gm().ShapeCircle, gm().ShapeCircle);
    EXPECT_EQ(Stored("Level1"), "Circle");
    ExpectMarkers(kCircle, kCircle);
    WaitForTheCapture();
    const std::string circle = ReadFile("Level1.png");
    EXPECT_FALSE(circle.empty());
    EXPECT_NE(circle, square) << "the thumbnail was not captured again";
    EXPECT_FALSE(IsShown(gm().LevelCompleteParticles));
    EXPECT_TRUE(IsShown(gm().LevelCompletePanel));

    ASSERT_TRUE(app.Click("ResetShapeButton"));
    // The check below is that nothing was written, so a late capture needs time to show up before
    // the file is compared.
    app.Wait(1);
    WaitForTheCapture();
    EXPECT_FALSE(gm().changeShape);
    ExpectCells(gm().DefaultSquarePixel, gm().DefaultSquarePixel);
    // The reset changes only what is displayed. The stored name and the thumbnail keep the circle
    // while the cells show the plain square.
    EXPECT_EQ(Stored("Level1"), "Circle");
    EXPECT_EQ(ReadFile("Level1.png"), circle) << "the reset captured a thumbnail";
    for (const ObjRef& marker : gm().ActiveShapes) EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(CellShapes, TheDrawerHidesThePowerButtonWhileOpenAndBringsItBackLater) {
    Open("Level1");
    // The test supplies its own power button and hands it to the manager, so that its active flag
    // can be followed through opening and closing.
    GameObject* power = app.GetWorld().Create("PowerButton");
    gm().PowerButton = power;
    auto* drawer = gm().ShapesCollapseAnim->GetComponent<DrawerAnimator>();
    EXPECT_FALSE(IsShown(gm().ShapesCollapseAnim)) << "built shut";

    ASSERT_TRUE(app.Click("ShapesButton"));
    EXPECT_EQ(drawer->Controller(), ShapeControls::kShapesOpen);
    EXPECT_FALSE(power->ActiveSelf());
    app.Wait(0.4f);
    EXPECT_NEAR(gm().ShapesCollapseAnim->LocalScale().y, 1, 1e-4) << "the open tween ran";

    ASSERT_TRUE(app.Click("ShapesButton"));
    EXPECT_EQ(drawer->Controller(), ShapeControls::kShapesClose);
    // The button is still away 0.1 s after closing and back at 0.25 s, so the two waits bracket
    // the moment of its return.
    app.Wait(0.1f);
    EXPECT_FALSE(power->ActiveSelf());
    app.Wait(0.15f);
    EXPECT_TRUE(power->ActiveSelf());
    EXPECT_FALSE(drawer->Has());
    EXPECT_FALSE(IsShown(gm().ShapesCollapseAnim)) << "a shut drawer offers no buttons";
}

TEST_F(CellShapes, FinishingWithTheDrawerOpenShutsItAndKeepsThePlayButtonsAway) {
    Open("Level1");
    GameObject* power = app.GetWorld().Create("PowerButton");
    gm().PowerButton = power;
    ASSERT_TRUE(app.Click("ShapesButton"));
    app.Wait(0.4f);
    // The level is finished while the drawer is still open and the power button hidden. Shutting
    // the drawer must not bring the button back this time.
    Complete();
    auto* drawer = gm().ShapesCollapseAnim->GetComponent<DrawerAnimator>();
    EXPECT_FALSE(IsShown(gm().ShapesCollapseAnim)) << "not over the completion card";
    EXPECT_FALSE(drawer->Has());
    EXPECT_FALSE(power->ActiveSelf()) << "no play button over the finished picture";
    EXPECT_FALSE(IsShown(gm().ShapesButton));
}

TEST_F(CellShapes, LeavingWithTheDrawerOpenLeavesNoPlayButtonOnTheMenu) {
    Open("Level1");
    ASSERT_TRUE(app.Click("ShapesButton"));
    app.Wait(0.4f);
    BuildMenu();
    // Leaving waits long enough for a delayed return of the power button to show itself on the
    // menu.
    LeaveAndWait();
    EXPECT_FALSE(IsShown(gm().PowerButton)) << "not brought back over the menu";
    EXPECT_FALSE(IsShown(gm().ShapesButton));
}

// --- the fill burst

struct ZoomCase {
    // Becomes the ending of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    float cameraSize;  // half the visible height, in cells
};

// Runs the same burst test once for each camera size, with the shape helpers at hand.
class FillBurst : public CellShapes, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(FillBurst, FliesClearOfTheCellInTheCellsColourAndIsGoneAtHalfASecond) {
    Open("Level1");
    Camera* cam = Game::Instance->camera.Get();
    cam->orthographicSize = GetParam().cameraSize;
    // The visible height is twice the camera size in cells. At 960 pixels, size 40 gives 12 pixels
    // a cell and size 2 gives 240.
    const float pixelsPerCell = float(cam->PixelHeight()) / (2 * cam->orthographicSize);
    Pixel* cell = Game::Instance->Pixels[0].Get();
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (ref) cell = ref.Get();
    // One fixed draw: unseeded, the pieces' paces follow from every burst this process played
    // before, and an unlucky draw sends no piece out at full pace by 0.3 s.
    const int shape = GameManager::ShapeIndex(Stored("Level1"));
    // The seed is set on the template before ShowFX, so that the burst copied from it starts with
    // that seed.
    gm().ColorBlastTemplate(shape)->GetComponent<ParticleBurst>()->seed = 12345;
    cell->ShowFX();
    app.Frames(1);
    GameObject* fx = app.GetWorld().FindWithTag("ColorBlast");
    ASSERT_NE(fx, nullptr);
    auto* burst = fx->GetComponentInChildren<ParticleBurst>();
    const Color start = burst->StartColor();
    EXPECT_EQ(start, cell->PixelColor().WithAlpha(Pixel::kFxAlpha));

    app.Wait(0.3f);
    ASSERT_GT(burst->AliveCount(), 0);
    float farthest = 0;
    for (int i = 0; i < burst->AliveCount(); ++i)
        farthest = std::max(farthest, (burst->ParticlePosition(i) - burst->Origin()).Length());
    EXPECT_GT(farthest, 1.0f) << "the pieces stay inside the cell";
    // Five percent of the height is a tenth of the camera size in cells: 4 cells at size 40 but
    // only 0.2 at size 2. Zoomed out this is the stricter check, and zoomed in the one-cell check
    // above is.
    EXPECT_GT(farthest * pixelsPerCell, 0.05f * float(cam->PixelHeight()))
        << "too small a burst to see at this zoom";
    EXPECT_EQ(burst->StartColor(), start);

    // The reference turns empty once the object is destroyed, while the raw pointer could no
    // longer be used. It is taken while the copy still lives, and the waits then add up to 0.55 s.
    ObjRef copy(fx);
    app.Wait(0.25f);
    EXPECT_FALSE(copy) << "the copy outlives half a second";
}

INSTANTIATE_TEST_SUITE_P(Zooms, FillBurst,
                         ::testing::Values(ZoomCase{"ZoomedOut", 40}, ZoomCase{"ZoomedIn", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- numbers on highlighted cells

float Luminance(Color c) {
    // Undoes the sRGB curve of one channel, because brightness adds up only in linear light. Alpha
    // plays no part.
    const auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The order of the colours does not matter, since the lighter one goes on top. Equal colours give
// 1, and black with white gives 1.05 / 0.05 = 21.
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(CellShapes, NumbersOnHighlightedCellsReadAtLeastFourAndAHalfToOne) {
    Open("Level1");
    Game& game = *Game::Instance;
    ColorSwatch* first = game.ColorSwatches[0].Get();
    ColorSwatch* second = game.ColorSwatches[1].Get();
    game.SelectColorSwatch(first);
    app.Frames(1);
    // Without this count the test would pass if the first number had no unfilled cell to look at.
    int highlighted = 0;
    for (const Ref<Pixel>& ref : game.PixelGroups[first->ID()]) {
        Pixel* p = ref.Get();
        if (!p || p->IsFilledIn()) continue;
        ++highlighted;
        EXPECT_EQ(p->FaceColor(), Pixel::kSelectedFace);
        EXPECT_GE(Contrast(p->NumberColor(), p->FaceColor()), 4.5f);
    }
    EXPECT_GT(highlighted, 0);
    // Selecting another number takes the highlight off the first group, whose numbers must then
    // return to the normal ink and stay readable on the unselected face.
    game.SelectColorSwatch(second);
    app.Frames(1);
    for (const Ref<Pixel>& ref : game.PixelGroups[first->ID()])
        if (Pixel* p = ref.Get(); p && !p->IsFilledIn()) {
            // The number's alpha follows the zoom, so it is set to 1 before the colours are
            // compared.
            EXPECT_EQ(p->NumberColor().WithAlpha(1), Theme::Ink) << "the ink did not come back";
            EXPECT_GE(Contrast(p->NumberColor(), p->FaceColor()), 4.5f);
        }
}

// --- the sprites

TEST(CellShapeSpriteLevels, EachDrawTakesTheSmallestLevelStillAsBigAsIsDrawn) {
    TestApp app;
    // The sprites are registered before the first one is asked for, as no screen is built here to
    // do it.
    CellShapeSprites::Register();
    const Sprite* face = CellShapeSprites::Face(kCircle);
    ASSERT_TRUE(face->IsValid());
    EXPECT_EQ(face->pixelSize.w, CellShapeSprites::kTopSide);
    const struct {
        float drawn;
        int side;
    } cases[] = {{900, 256}, {256, 256}, {200, 256}, {100, 128}, {20, 32}, {3, 16}};
    for (const auto& c : cases) {
        const Sprite& level = face->ForPixels(c.drawn);
        EXPECT_EQ(level.pixelSize.w, c.side) << c.drawn;
        // Levels differ in pixels but not in world size, so changing level cannot resize a cell.
        EXPECT_EQ(level.WorldSize(), face->WorldSize()) << "a level of another size";
    }
}

}  // namespace
}  // namespace tv::test
