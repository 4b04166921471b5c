// The power-ups on the board: what explosion, magic, auto and timer fill fill and when they are
// used up, arming from the buttons, and the hint.
#include <gtest/gtest.h>

#include "board/BoardTestScreen.h"
#include "board/PowerUps.h"
#include "common/LevelKeys.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "platform/desktop/DesktopHaptics.h"

namespace tv::test {
namespace {

// Columns of red (number 1) and green (number 2) in turn: every disc holds both numbers.
Bitmap Stripes(int side) {
    std::string row;
    for (int x = 0; x < side; ++x) row += x % 2 ? 'G' : 'R';
    return Picture(std::vector<std::string>(size_t(side), row));
}

class Powers : public ::testing::Test {
protected:
    GameManager& gm() { return screen.manager(); }
    int Filled() {
        int n = 0;
        for (const Ref<Pixel>& p : screen.game().Pixels)
            if (p && p->IsFilledIn()) ++n;
        return n;
    }
    // A power button as the drawer has them: tagged, its armed marker first, pressed through
    // the event system so the handler finds it as the selected element.
    GameObject* PowerButton(const char* name, void (GameManager::*handler)(), float y) {
        GameObject* canvas = app.Find("Canvas");
        Button* b = Ui::IconButton(canvas, name, "bolt", 96);
        b->gameObject()->SetTag("PowerUpButtons");
        Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::UpperLeft, {150, -y}, {96, 96});
        GameObject* marker = Ui::Object(b->gameObject(), "Active")->gameObject();
        marker->SetAsFirstSibling();
        marker->SetActive(false);
        gm().allActivePowers.emplace_back(marker);
        b->onClick.AddListener([handler] { (GameManager::Instance->*handler)(); });
        return b->gameObject();
    }

    TestApp app;
    BoardTestScreen screen{app};
};

TEST_F(Powers, ExplosionFillsTheDiscOfRadiusFiveWithoutItsRimOnEitherTapPath) {
    struct Case {
        int dx, dy;
        bool fills;
    };
    const Case cases[] = {{3, 3, true},   {4, 0, true},    {3, 4, false}, {0, 5, false},
                          {-4, -2, true}, {-3, -4, false}, {0, -4, true}, {-5, 0, false}};
    // On the selected number (red at x = 10) and on another one (green at x = 11).
    for (const int x : {10, 11}) {
        SCOPED_TRACE(x);
        screen.Open(Stripes(24), "Level30_" + std::to_string(x));
        screen.entry(1).SelectColorToPaint();
        screen.cell(x + 1, 10).Fill();  // already filled: stays as it is
        const int explosions = screen.Plays(&SoundFX::PowerExpAS);
        gm()._PowerExplosionFill = true;
        screen.TapCell(x, 10);
        for (const Case& c : cases)
            EXPECT_EQ(screen.cell(x + c.dx, 10 + c.dy).IsFilledIn(), c.fills)
                << c.dx << "," << c.dy;
        EXPECT_EQ(Filled(), 69) << "the lattice points closer than 5, the tapped cell included";
        EXPECT_EQ(screen.game().FilledPixelsCount, 69);
        EXPECT_FALSE(gm()._PowerExplosionFill);
        EXPECT_EQ(screen.Plays(&SoundFX::PowerExpAS), explosions + 1);
        screen.Leave();
    }
}

TEST_F(Powers, ExplosionAndMagicWaitForATapOnAnUnfilledCell) {
    screen.Open(Picture({"RG.", "RGG"}), "Level31");
    screen.cell(0, 0).Fill();
    for (bool PowerUps::*flag : {&PowerUps::_PowerExplosionFill, &PowerUps::_PowerMagicFill}) {
        gm().Powers().*flag = true;
        screen.TapCell(0, 0);  // filled
        screen.TapCell(2, 1);  // a hole
        EXPECT_TRUE(gm().Powers().*flag);
        EXPECT_EQ(Filled(), 1);
        gm().Powers().*flag = false;
    }
}

TEST_F(Powers, MagicOnAnotherNumberFinishesThatEntryAndMovesTheSelection) {
    // Columns numbered 1 to 4 from the left; 2 is selected, the tap lands on a 4.
    screen.Open(Picture({"RGBY", "RGBY", "RGBY"}), "Level32");
    screen.entry(2).SelectColorToPaint();
    gm()._PowerMagicFill = true;
    screen.TapCell(3, 1);
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(screen.cell(3, y).IsFilledIn()) << y;
    EXPECT_EQ(Filled(), 3) << "only the tapped cell's number";
    EXPECT_TRUE(screen.entry(4).Completed);
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1))
        << "a finished entry selects the first unfinished one";
    EXPECT_FALSE(gm()._PowerMagicFill);
    EXPECT_EQ(screen.Plays(&SoundFX::PowerMagicAS), 1);
}

// The powers store their cells' keys together once the cells are filled: every filled cell,
// and only those, is stored as done, also when the fill completes the level, and a board opened
// again shows the same cells filled.
TEST_F(Powers, ExplosionAndMagicStoreEveryCellTheyFillAndOnlyThose) {
    const Bitmap stripes = Stripes(16);
    screen.Open(stripes, "Level34");
    auto expectStoredAsFilled = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const Ref<Pixel>& p : screen.game().Pixels)
            ASSERT_EQ(app.Prefs().GetInt(p->PlayerPrefID()) == LevelKeys::kDone, p->IsFilledIn())
                << p->PlayerPrefID();
    };
    screen.cell(8, 8).Fill();  // by hand: inside the disc, stays stored
    gm()._PowerExplosionFill = true;
    screen.TapCell(7, 8);
    expectStoredAsFilled("explosion");
    gm()._PowerMagicFill = true;
    screen.TapCell(0, 0);  // red: the disc's red cells are filled already
    EXPECT_EQ(Filled(), 16 * 8 + 37) << "every red cell and the disc's 37 green ones";
    expectStoredAsFilled("magic");
    gm()._PowerMagicFill = true;
    screen.TapCell(1, 0);  // green: the last number
    EXPECT_EQ(Filled(), 16 * 16);
    EXPECT_TRUE(LevelKeys::IsCompleted("Level34"));
    expectStoredAsFilled("magic completing the level");
    screen.Leave();

    screen.Open(stripes, "Level34");
    EXPECT_EQ(Filled(), 16 * 16);
}

TEST_F(Powers, AutoFillTurnsTheNextWrongTapIntoAFillOfTheCellsOwnColour) {
    screen.Open(Picture({"RGG"}), "Level33");
    screen.entry(1).SelectColorToPaint();
    gm()._PowerAutoFill = true;
    screen.TapCell(1, 0);
    EXPECT_TRUE(screen.cell(1, 0).IsFilledIn());
    EXPECT_EQ(app.Desktop().haptics.Count(Haptics::Kind::HeavyImpact), 1) << "medium vibration";
    EXPECT_EQ(screen.Plays(&SoundFX::PowerAutoAS), 1);
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), 0);
    EXPECT_FALSE(gm()._PowerAutoFill);
    screen.TapCell(2, 0);
    EXPECT_EQ(screen.cell(2, 0).FaceColor(), Pixel::kWrongFace) << "used up: marked again";

    // A right-number tap uses it up as well.
    gm()._PowerAutoFill = true;
    screen.TapCell(0, 0);
    EXPECT_FALSE(gm()._PowerAutoFill);
    EXPECT_EQ(screen.Plays(&SoundFX::PowerAutoAS), 2);
}

TEST_F(Powers, PressingAnArmedPowerAgainIsOneClickAndAnotherPowerTakesOver) {
    screen.Open(Picture({"RG"}), "Level34");
    app.Prefs().SetInt("DSA_ExpPower", 5);
    app.Prefs().SetInt("DSA_MagicPower", 5);
    GameObject* explosion =
        PowerButton("ExplosionButton", &GameManager::btnEnableExplosionFillPower, 150);
    GameObject* magic = PowerButton("MagicButton", &GameManager::btnEnableMagicFillPower, 300);
    app.Frames(1);
    explosion->SetLocalScale({0.5f, 0.5f, 1});  // as if caught in the drawer's pop-in
    Tweens::Play(explosion, "PowerUpOpen", Tweens::ScaleTo({0, 0, 1}, {1, 1, 1}, 5));
    const int clicks = screen.Plays(&SoundFX::ButtonClickAS);
    ASSERT_TRUE(app.Click("ExplosionButton"));
    ASSERT_TRUE(app.Click("ExplosionButton"));
    EXPECT_EQ(screen.Plays(&SoundFX::ButtonClickAS), clicks + 1);
    EXPECT_TRUE(gm()._PowerExplosionFill);
    EXPECT_TRUE(explosion->GetChild(0)->ActiveSelf()) << "its armed marker";
    EXPECT_FALSE(Tweens::Has(explosion, "PowerUpOpen"));
    EXPECT_EQ(explosion->LocalScale().x, 1) << "the buttons stand still at full size";
    EXPECT_FALSE(screen.manager().TutorialsSeparatePanel->ActiveSelf()) << "switched off";

    ASSERT_TRUE(app.Click("MagicButton"));
    EXPECT_FALSE(gm()._PowerExplosionFill);
    EXPECT_TRUE(gm()._PowerMagicFill);
    EXPECT_FALSE(explosion->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(magic->GetChild(0)->ActiveSelf());
}

TEST_F(Powers, TimerFillFillsFortyCellsInAboutFourSecondsAndStopsAtCompletion) {
    screen.Open(Picture(std::vector<std::string>(10, "RRRRRRRRRR")), "Level35");
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 10; ++y) screen.cell(x, y).Fill();
    gm().EnableTimerFill();
    EXPECT_EQ(gm().uncoloredPixels.size(), 40u);
    EXPECT_TRUE(screen.sounds().PowerTimerAS->IsPlaying());
    EXPECT_TRUE(screen.panZoom()._zoomMin) << "the whole picture comes into view";
    app.Wait(3.85f);
    EXPECT_FALSE(gm()._levelCompleted);
    EXPECT_GE(Filled(), 60 + 37);
    EXPECT_EQ(gm()._powerTimer, 10) << "the timer never runs down";
    app.Wait(0.3f);
    EXPECT_TRUE(gm()._levelCompleted);
    EXPECT_FALSE(gm()._PowerTimerFill) << "completion stops the timer";
    EXPECT_FALSE(screen.sounds().PowerTimerAS->IsPlaying());
}

TEST_F(Powers, TimerFillGoesInScanOrderAndCellsFilledMeanwhileKeepTheirTurn) {
    screen.Open(Picture(std::vector<std::string>(4, "RGRG")), "Level36");
    gm().EnableTimerFill();
    screen.cell(0, 3).Fill();  // the fourth in line, filled by the player
    app.Wait(0.35f);
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(screen.cell(0, y).IsFilledIn()) << y;
    EXPECT_EQ(Filled(), 4);
    app.Wait(0.1f);
    EXPECT_EQ(Filled(), 4) << "the filled cell's turn passes without effect";
    app.Wait(0.1f);
    EXPECT_TRUE(screen.cell(1, 0).IsFilledIn()) << "then the next column, from the bottom";
    gm().DisableTimerFill();
    app.Wait(0.5f);
    EXPECT_EQ(Filled(), 5);
}

TEST_F(Powers, ATimerFillStoppedByAnotherRouteStopsItsTickingToo) {
    screen.Open(Picture(std::vector<std::string>(4, "RGRG")), "Level39");
    for (void (GameManager::*other)() :
         {&GameManager::btnEnableExplosionFillPower, &GameManager::CancelUseTutorial,
          &GameManager::DisarmPowers}) {
        gm().EnableTimerFill();
        ASSERT_TRUE(screen.sounds().PowerTimerAS->IsPlaying());
        (gm().*other)();
        EXPECT_FALSE(gm()._PowerTimerFill);
        EXPECT_FALSE(screen.sounds().PowerTimerAS->IsPlaying());
        SetShown(gm().TutorialsSeparatePanel, false);
        gm()._PowerExplosionFill = false;
    }
}

TEST_F(Powers, HintMarksAnUnfilledCellOfTheSelectedNumberUntilTheNextFill) {
    World& world = app.GetWorld();
    GameObject* tpl = world.Create("HintAnim");
    tpl->SetTag("HintAnim");
    tpl->SetActive(false);  // a template: only its copies are found by the tag
    gm().HintAnim = tpl;
    gm().PixelPulseAnim = Tweens::ScaleTo({1, 1, 1}, {1.3f, 1.3f, 1}, 0.4f);
    gm().PixelPulseAnim.loops = -1;
    screen.Open(Picture({"GRG", "RRG"}), "Level37");
    screen.entry(2).SelectColorToPaint();
    screen.cell(0, 1).Fill();  // the first green in scan order is done: the hint skips it

    gm().btnEnableHelp();
    app.Frames(1);
    GameObject* marker = world.FindWithTag("HintAnim");
    ASSERT_NE(marker, nullptr);
    Pixel& target = screen.cell(2, 0);
    EXPECT_EQ(marker->Position(), (target.gameObject()->Position() + Vec3{0.5f, 0.5f, 0}));
    EXPECT_EQ(gm().helpTarget, (Vec3{2.5f, 0.5f, -10})) << "the middle of the hinted cell";
    EXPECT_TRUE(Tweens::Has(target.NumberObject(), "PixelPulseAnim"));
    EXPECT_TRUE(gm().helpMover);
    EXPECT_EQ(screen.Plays(&SoundFX::PowerMagicAS), 1);
    app.Wait(2);  // well past the glide's end
    EXPECT_LT(Vec3::Distance(screen.camera().gameObject()->Position(), gm().helpTarget), 0.1f)
        << "the camera went to the hinted cell and stays there";
    // The ringed cell is in full view at the closest zoom, not cut by the screen's edge.
    const Rect view = screen.camera().VisibleWorldRect();
    const Vec3 corner = target.gameObject()->Position();
    EXPECT_LE(view.x, corner.x);
    EXPECT_LE(view.y, corner.y);
    EXPECT_GE(view.x + view.w, corner.x + 1);
    EXPECT_GE(view.y + view.h, corner.y + 1);
    EXPECT_FALSE(screen.panZoom()._zoomMax);

    gm().btnEnableHelp();  // again: still one marker
    app.Frames(1);
    EXPECT_EQ(world.FindAllWithTag("HintAnim").size(), 1u);

    screen.cell(1, 0).Fill();  // any fill takes marker and pulse away
    app.Frames(1);
    EXPECT_EQ(world.FindWithTag("HintAnim"), nullptr);
    EXPECT_FALSE(Tweens::Has(target.NumberObject(), "PixelPulseAnim"));
}

TEST_F(Powers, HintWithNothingToShowStillZoomsInAndPlaysButPlacesNoMarker) {
    screen.Open(Picture({"RG"}), "Level38");
    screen.game().SelectColorSwatch(nullptr);
    const Vec3 before = screen.camera().gameObject()->Position();
    gm().btnEnableHelp();
    app.Frames(1);
    EXPECT_EQ(app.GetWorld().FindWithTag("HintAnim"), nullptr);
    EXPECT_TRUE(screen.panZoom()._zoomMax);
    EXPECT_EQ(screen.Plays(&SoundFX::PowerMagicAS), 1);
    EXPECT_FALSE(gm().helpMover) << "no cell to travel to";
    EXPECT_EQ(screen.camera().gameObject()->Position().z, before.z);
}

}  // namespace
}  // namespace tv::test
