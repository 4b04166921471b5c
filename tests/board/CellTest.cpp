// Cells: filling and its stored progress, the filled-in test, white cells, wrong marks, the
// per-frame step, the fill effect and sound, and a board rebuilt from stored progress.
#include <gtest/gtest.h>

#include "board/BoardTestScreen.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace tv::test {
namespace {

// The board has four cells in two colours, so one fill is 25 percent of the picture and half of
// its number.
TEST(Cell, FillShowsTheColourAndStoresProgress) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG", "RG"}), "Level3");
    Pixel& c = screen.cell(1, 1);
    EXPECT_FALSE(c.IsFilledIn());
    EXPECT_EQ(app.Prefs().GetString("Level3_InProgress"), "");
    c.Fill();
    EXPECT_TRUE(c.IsFilledIn());
    EXPECT_EQ(c.FaceColor(), c.PixelColor());
    EXPECT_EQ(c.BorderColor().WithAlpha(1), c.PixelColor()) << "alpha is the text opacity's";
    // Unfilled parts are at -1 and 0, so -2 puts a filled cell beneath its neighbours' borders and
    // numbers.
    EXPECT_EQ(c.FaceSorting(), -2);
    EXPECT_EQ(c.BorderSorting(), -2);
    EXPECT_EQ(c.NumberText(), "");
    // The key is level, x and y, and 5 is the value that marks a cell as filled.
    EXPECT_EQ(app.Prefs().GetInt("Level3_1_1"), 5);
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("Level3_fillPercentage"), 25);
    EXPECT_EQ(app.Prefs().GetString("Level3_InProgress"), "Yes");
    EXPECT_TRUE(screen.manager()._canSave);
    // Numbers are given from the bottom left: red is 1 and green 2, and entry 2 has one of its two
    // cells painted.
    EXPECT_EQ(screen.entry(2).ColoredPixels, 1);
    EXPECT_FLOAT_EQ(screen.entry(2).Filler->fillAmount, 0.5f);
    c.Fill();  // a second fill changes nothing
    EXPECT_EQ(screen.game().FilledPixelsCount, 1);
}

TEST(Cell, FilledInComparesTheFaceWithTheCellColourWithinTolerance) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"G"}), "Level3");
    Pixel& c = screen.cell(0, 0);
    struct Case {
        float dr;
        bool filled;
    };
    // Squared distance 2.5e-11 passes, 4e-10 does not.
    for (Case k : {Case{0, true}, Case{5e-6f, true}, Case{2e-5f, false}}) {
        Color face = c.PixelColor();
        // A green cell has red at 0, so the tiny offset is kept as it is. Added to a channel at 1
        // it would be rounded to the coarser float steps there.
        face.r += k.dr;
        EXPECT_EQ(Pixel::FaceMatches(face, c.PixelColor()), k.filled) << "offset " << k.dr;
    }
    // The cell's own test is that comparison with the face it shows.
    EXPECT_FALSE(c.IsFilledIn());
    c.Fill();
    EXPECT_TRUE(Pixel::FaceMatches(c.FaceColor(), c.PixelColor()));
    EXPECT_TRUE(c.IsFilledIn());
}

// White matches its own face from the beginning, so it passes the filled-in test without a fill.
// It therefore keeps its number and black border, stores no key and adds nothing to the count of
// filled pixels.
TEST(Cell, WhiteCellsCountAsFilledFromTheStart) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"WR"}), "Level4");
    Pixel& white = screen.cell(0, 0);
    EXPECT_TRUE(white.IsFilledIn());
    EXPECT_EQ(white.NumberText(), "1");
    EXPECT_EQ(white.BorderColor().WithAlpha(1), Color::Black());
    EXPECT_FALSE(app.Prefs().HasKey("Level4_0_0"));
    // Its number finished at the palette check; the selection moved on to red.
    EXPECT_TRUE(screen.entry(1).Completed);
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(2));
    // Red is selected by now, yet the white cell takes neither paint nor a stored key from the
    // tap.
    screen.TapCell(0, 0);
    EXPECT_FALSE(app.Prefs().HasKey("Level4_0_0")) << "a white cell cannot be painted";
    EXPECT_EQ(screen.game().FilledPixelsCount, 0);
}

TEST(Cell, WrongMarkIsOnlyAFaceColourAndASound) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGP"}), "Level5");
    Pixel& g = screen.cell(1, 0);
    // The count is taken first, so the check covers just the two marks made here. Marking an
    // already marked cell plays the sound again.
    const int before = screen.Plays(&SoundFX::WrongFillAS);
    g.FillWrong();
    g.FillWrong();
    EXPECT_EQ(g.FaceColor(), Pixel::kWrongFace);
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), before + 2);
    EXPECT_FALSE(app.Prefs().HasKey("Level5_1_0"));
    // (255, 170, 170) is the wrong-mark colour: the mark shows, but the cell is not filled.
    Pixel& pink = screen.cell(2, 0);
    pink.FillWrong();
    EXPECT_EQ(pink.FaceColor(), Pixel::kWrongFace);
    EXPECT_FALSE(pink.IsFilledIn());
    EXPECT_FALSE(app.Prefs().HasKey("Level5_2_0"));
}

TEST(Cell, ACellInTheWrongMarksOwnColourCanStillBeFinishedOnceMarked) {
    // A picture of one such cell and a red one: marked wrong by a tap while red is selected, it
    // must still take its tap once its number is selected, and the level must complete.
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RP"}), "Level6");
    // Selecting red makes the tap on the pink cell a wrong one, which leaves the mark in the
    // cell's own colour.
    screen.entry(1).SelectColorToPaint();
    screen.TapCell(1, 0);
    Pixel& pink = screen.cell(1, 0);
    ASSERT_EQ(pink.FaceColor(), Pixel::kWrongFace);
    EXPECT_FALSE(pink.IsFilledIn());
    screen.TapCell(0, 0);  // red done: the selection moves on to the pink number
    ASSERT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(2));
    screen.TapCell(1, 0);
    EXPECT_TRUE(pink.IsFilledIn());
    EXPECT_EQ(app.Prefs().GetInt("Level6_1_0"), 5) << "the stored key is the usual 5";
    // Completion depends on the pink cell counting as filled after its second tap, though its face
    // colour looks the same before and after.
    EXPECT_TRUE(screen.manager()._levelCompleted);
}

TEST(Cell, SelectingANumberClearsWrongMarksOfTheOldAndTheNewNumberOnly) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGB"}), "Level5");
    // The marks are set directly, whatever number is selected. Number 1 is selected after opening,
    // so the switch to 2 has an old group, a new group and blue, which belongs to neither.
    for (int x = 0; x < 3; ++x) screen.cell(x, 0).FillWrong();
    screen.entry(2).SelectColorToPaint();
    // The old number's cell returns to its gray look and the new one gets the selected face. Blue
    // keeps its mark because its group takes no part in the change.
    EXPECT_EQ(screen.cell(0, 0).FaceColor(), Pixel::GrayLook(screen.cell(0, 0).PixelColor()));
    EXPECT_EQ(screen.cell(1, 0).FaceColor(), Pixel::kSelectedFace);
    EXPECT_EQ(screen.cell(2, 0).FaceColor(), Pixel::kWrongFace);
    EXPECT_FALSE(screen.entry(1).Selected);
    EXPECT_FALSE(screen.entry(1).newBorder->ActiveSelf());
    EXPECT_TRUE(screen.entry(2).Selected);
}

TEST(Cell, FrameStepShowsNumbersByTextOpacityAndBordersAbove04) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level6");
    Pixel& c = screen.cell(1, 0);
    struct Case {
        float opacity;
        float borderAlpha;
        bool borderShown;
    };
    // The limit itself is excluded: 0.4 hides the border and 0.41 shows it. The last case follows
    // a fully visible one, so it also proves that a border shown earlier disappears again.
    for (Case k : {Case{0, 0, false}, Case{0.4f, 0, false}, Case{0.41f, 0.41f, true},
                   Case{1, 1, true}, Case{0.2f, 0, false}}) {
        // The opacity is set directly instead of by zooming, and takes one frame to reach the
        // cells.
        screen.panZoom().TextOpacity = k.opacity;
        app.Frames(1);
        // The number follows the opacity at each value, while the border's alpha drops to 0 up to
        // and including 0.4.
        EXPECT_FLOAT_EQ(c.NumberColor().a, k.opacity);
        EXPECT_FLOAT_EQ(c.BorderColor().a, k.borderAlpha) << "opacity " << k.opacity;
        EXPECT_EQ(c.BorderShown(), k.borderShown) << "opacity " << k.opacity;
    }
    // A fill rewrites the border colour; the next frame gives it the opacity again.
    screen.panZoom().TextOpacity = 0.8f;
    app.Frames(1);
    // Fill puts the cell's colour on the border. After the next frame only its alpha may differ
    // from that colour.
    c.Fill();
    app.Frames(1);
    EXPECT_FLOAT_EQ(c.BorderColor().a, 0.8f);
    EXPECT_EQ(c.BorderColor().r, c.PixelColor().r);
}

TEST(Cell, CellsOutsideTheViewTakeTheOpacityWhenTheyComeIntoView) {
    TestApp app;
    BoardTestScreen screen(app);
    // One row of 60 cells is long enough that cell 55 lies 50 units from the camera, far outside a
    // view 4 units high.
    screen.Open(Picture({std::string(60, 'R')}), "Level6");
    Camera& cam = screen.camera();
    cam.orthographicSize = 2;  // a few cells around x = 5 are in view
    cam.gameObject()->SetPosition({5, 0.5f, -10});
    screen.panZoom().TextOpacity = 0.9f;
    app.Frames(1);
    EXPECT_FLOAT_EQ(screen.cell(5, 0).NumberColor().a, 0.9f);
    EXPECT_TRUE(screen.cell(5, 0).BorderShown());
    Pixel& far = screen.cell(55, 0);
    // Out of view the cell is not drawn; what it shows is the same opacity.
    EXPECT_FLOAT_EQ(far.NumberColor().a, 0.9f);
    // Only the camera moves here and the opacity is left alone, so the cell must already have the
    // right value or take it up within this one frame.
    cam.gameObject()->SetPosition({55, 0.5f, -10});
    app.Frames(1);
    EXPECT_FLOAT_EQ(far.NumberColor().a, 0.9f);
    EXPECT_FLOAT_EQ(far.BorderColor().a, 0.9f);
    EXPECT_TRUE(far.BorderShown());
}

// Counts running fill effects. The templates carry the same tag but sit under an inactive parent,
// so only objects active in the scene count.
int LiveBursts(World& w) {
    int n = 0;
    for (GameObject* o : w.FindAllWithTag("ColorBlast")) n += o->ActiveInHierarchy();
    return n;
}

TEST(Cell, FillEffectFollowsTheShapeKeyAndTheSoundPlaysOncePerCell) {
    TestApp app;
    BoardTestScreen screen(app);
    // Names the shape under the level's own key. The effect reads it when it is shown, which is
    // why the change to Hexagon further down works on a board that is already open.
    app.Prefs().SetString("Level7_CurrentShapeGP", "Circle");
    screen.Open(Picture({"RR"}), "Level7");
    Pixel& c = screen.cell(0, 0);
    c.ShowFX();
    std::vector<GameObject*> fx = app.GetWorld().FindAllWithTag("ColorBlast");
    ASSERT_EQ(LiveBursts(app.GetWorld()), 1);
    GameObject* burst = nullptr;
    // The tagged objects include the four templates, and the active one is the copy that ShowFX
    // made.
    for (GameObject* o : fx)
        if (o->ActiveInHierarchy()) burst = o;
    auto* particles = burst->GetComponent<ParticleBurst>();
    EXPECT_EQ(particles->sprite,
              screen.manager().ColorBlastFXCircle->GetComponent<ParticleBurst>()->sprite);
    EXPECT_EQ(particles->StartColor(), (Color{1, 0, 0, 0.8f}));
    auto* emitter = c.GetComponent<AudioSource>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FLOAT_EQ(emitter->Volume(), 0.3f);
    EXPECT_EQ(emitter->PlayCount(), 1);
    // A second effect on the same cell finds the audio source already there and does not play it
    // again.
    c.ShowFX();
    EXPECT_EQ(emitter->PlayCount(), 1) << "the emitter stays and plays once";
    app.Wait(0.6f);
    EXPECT_EQ(LiveBursts(app.GetWorld()), 0) << "each effect goes after 0.5 s";

    app.Prefs().SetString("Level7_CurrentShapeGP", "Hexagon");
    // A fresh cell is needed, because the first one already has its audio source and could not
    // show that the sound still plays.
    screen.cell(1, 0).ShowFX();
    EXPECT_EQ(LiveBursts(app.GetWorld()), 0) << "an unknown shape has no effect";
    EXPECT_NE(screen.cell(1, 0).GetComponent<AudioSource>(), nullptr) << "but the sound plays";
}

TEST(Cell, SettingsSwitchOffEffectsAndSounds) {
    TestApp app;
    BoardTestScreen screen(app);
    // A known shape is stored, so the missing effect is due to the switch and not to an unknown
    // name.
    app.Prefs().SetString("Level7_CurrentShapeGP", "Square");
    app.Prefs().SetString("Effects", "OFF");
    app.Prefs().SetString("SFX", "OFF");
    screen.Open(Picture({"R"}), "Level7");
    screen.cell(0, 0).ShowFX();
    EXPECT_EQ(LiveBursts(app.GetWorld()), 0);
    // With sounds off the cell does not even get an audio source, so looking for the component is
    // enough.
    EXPECT_EQ(screen.cell(0, 0).GetComponent<AudioSource>(), nullptr);
    screen.cell(0, 0).FillWrong();
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), 0);
}

TEST(Cell, GrayForThumbnailLeavesFilledCellsAlone) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level8");
    screen.cell(0, 0).Fill();
    screen.manager().fillPixelsGrayScale();
    EXPECT_EQ(screen.cell(0, 0).FaceColor(), (Color{1, 0, 0, 1}));
    // The expected gray comes from the same function the cells use, so the test does not depend on
    // how the channels are weighted.
    const float g = Pixel::Gray({0, 1, 0, 1});
    EXPECT_EQ(screen.cell(1, 0).FaceColor(), (Color{g, g, g, 1}));
    EXPECT_EQ(screen.cell(1, 0).BorderColor().WithAlpha(1), (Color{g, g, g, 1}));
    EXPECT_EQ(screen.cell(1, 0).NumberText(), "");
    // Graying changes looks only. It must not count as progress, or the cell would come back
    // filled.
    EXPECT_FALSE(app.Prefs().HasKey("Level8_1_0"));
}

TEST(Cell, RebuiltBoardComesBackWithItsFilledCellsQuietly) {
    TestApp app;
    BoardTestScreen screen(app);
    const Bitmap picture = Picture({"RRG", "BBG"});
    screen.Open(picture, "Level9");
    // Scan order numbers blue 1, red 2, green 3. Blue is selected: the tap is a real fill.
    screen.TapCell(0, 0);
    ASSERT_NE(screen.cell(0, 0).GetComponent<AudioSource>(), nullptr);
    screen.cell(2, 0).Fill();
    app.Prefs().SetInt("Level9_1_0", 4);  // only the exact 5 counts
    screen.Leave();
    // The tap's effect lasts 0.5 s. Once it has ended, the count of bursts below is steady and a
    // new one would stand out.
    app.Wait(0.6f);
    // Cleared by hand, so that the check for true below can be met only by the restoring of filled
    // cells.
    screen.manager()._canSave = false;

    const int bursts = LiveBursts(app.GetWorld());
    screen.Open(picture, "Level9");
    EXPECT_TRUE(screen.cell(0, 0).IsFilledIn());
    EXPECT_TRUE(screen.cell(2, 0).IsFilledIn());
    EXPECT_FALSE(screen.cell(1, 0).IsFilledIn());
    EXPECT_EQ(LiveBursts(app.GetWorld()), bursts) << "no effects for restored cells";
    EXPECT_EQ(screen.cell(0, 0).GetComponent<AudioSource>(), nullptr) << "no fill sound";
    EXPECT_EQ(screen.game().FilledPixelsCount, 2);
    EXPECT_TRUE(screen.manager()._canSave);
    // Two of the six cells are restored, about 33.3 percent. The cell stored as 4 is left out.
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("Level9_fillPercentage"), 100.0f * 2 / 6);
    EXPECT_EQ(screen.entry(1).ColoredPixels, 1);
    // Blue and green have two cells each, with one restored. Red stays at zero because its only
    // stored value is the 4.
    EXPECT_FLOAT_EQ(screen.entry(1).Filler->fillAmount, 0.5f);
    EXPECT_EQ(screen.entry(3).ColoredPixels, 1);
    EXPECT_EQ(screen.entry(2).ColoredPixels, 0);
}

}  // namespace
}  // namespace tv::test
