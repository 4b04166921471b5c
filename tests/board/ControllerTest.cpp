// The controller's small services the board relies on: the fader, haptics, sound effects,
// stopping the timer fill, and the palette-order utility.
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardTestScreen.h"
#include "board/SortColors.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "platform/services/Services.h"
#include "support/ScopedService.h"

namespace tv::test {
namespace {

// Drives the game manager, its sound effects and the palette sorter on a full board screen and
// checks what each request leaves behind: object state, recorded haptics, toasts and clip plays.
// The app is declared before the screen in each test because the screen is built on it and so has
// to be destroyed first. Settings are changed through the app's preferences between calls, so a
// value cached at start-up would fail. Power flags are set straight on the manager, which skips
// the buttons that normally arm them.
TEST(Controller, FaderCoversAtOnceAndClearsHalfASecondAfterHiding) {
    TestApp app;
    BoardTestScreen screen(app);
    GameManager& gm = screen.manager();
    GameObject* fader = gm.Fader.Get();
    auto* group = fader->GetComponent<CanvasGroup>();
    auto* image = fader->GetComponent<Image>();
    // Starting hidden makes the ActiveSelf check below prove that ShowFade itself activates the
    // object.
    fader->SetActive(false);
    gm.ShowFade();
    EXPECT_TRUE(fader->ActiveSelf());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_TRUE(group->blocksRaycasts);

    gm.HideFade();
    // Halfway through the fade the alpha has to lie strictly between 0 and 1, which rules out a
    // jump to clear. The later wait brings the total to 0.55 s, just past the half second.
    app.Wait(0.25f);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    app.Wait(0.3f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_TRUE(fader->ActiveSelf()) << "it stays shown, fully transparent";
    EXPECT_FALSE(group->blocksRaycasts) << "and lets taps through to the board";
}

// Keeps the requested kinds in call order, so one comparison checks the mapping, the order and the
// number of requests together.
class RecordingHaptics : public Haptics {
public:
    void Play(Kind kind) override { played.push_back(kind); }
    std::vector<Kind> played;
};

TEST(Controller, HapticsGoToTheServiceUnlessSwitchedOff) {
    TestApp app;
    BoardTestScreen screen(app);
    RecordingHaptics haptics;
    {
        // The swap lasts only to the closing brace, so the checks after the block see the restored
        // service while the fake still holds its record.
        ScopedService swap(&Services::haptics, &haptics);
        GameManager& gm = screen.manager();
        gm.VibrationSmall();
        gm.VibrationMedium();
        gm.VibrationBig();
        // Switched off after three requests: the fourth call must add nothing, which also shows
        // that the setting is read at call time.
        app.Prefs().SetString("Vibration", "OFF");
        gm.VibrationBig();
    }
    using K = Haptics::Kind;
    // The kinds sit one step above the method names: small asks for MediumImpact, medium for
    // HeavyImpact and big for Vibrate.
    EXPECT_EQ(haptics.played, (std::vector<K>{K::MediumImpact, K::HeavyImpact, K::Vibrate}));
    EXPECT_EQ(Services::Current().haptics, &app.Desktop().haptics)
        << "the desktop service is back once the fake's scope ends";
    EXPECT_EQ(app.Desktop().haptics.Total(), 0) << "the fake got every request";
}

TEST(Controller, MessagesShowAsLongToasts) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.manager().ShowMessage("Picture saved");
    // Has to stop the test on failure, since the next lines index the first toast.
    ASSERT_EQ(app.Desktop().toasts.Recent().size(), 1u);
    EXPECT_EQ(app.Desktop().toasts.Recent()[0].text, "Picture saved");
    EXPECT_EQ(app.Desktop().toasts.Recent()[0].duration, Toasts::Duration::Long);
}

TEST(Controller, SoundEffectsFollowTheSfxSettingOnEveryCall) {
    TestApp app;
    BoardTestScreen screen(app);
    SoundFX& sfx = screen.sounds();
    sfx.playButtonClick();
    sfx.playLevelComplete();
    EXPECT_EQ(screen.Plays(&SoundFX::ButtonClickAS), 1);
    EXPECT_EQ(sfx.LevelCompleteAS->Clip(), Assets::Clip("level_complete"))
        << "a list of one clip always gives that clip";
    // Nothing tells the sound object about the change. The click count staying at 1, then reaching
    // 2 after "ON", shows that each call looks the setting up.
    app.Prefs().SetString("SFX", "OFF");
    sfx.playButtonClick();
    sfx.playWrongFill();
    EXPECT_EQ(screen.Plays(&SoundFX::ButtonClickAS), 1);
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), 0);
    app.Prefs().SetString("SFX", "ON");
    sfx.playButtonClick();
    EXPECT_EQ(screen.Plays(&SoundFX::ButtonClickAS), 2);
}

TEST(Controller, StoppingTheTimerFillDisarmsAndHidesUnselectedFrames) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGB"}), "Level21");
    GameManager& gm = screen.manager();
    GameObject* marker = app.GetWorld().Create("Marker");
    gm.allActivePowers = {marker};
    // Both flags are raised because DisableTimerFill clears auto fill along with the timer.
    gm._PowerTimerFill = gm._PowerAutoFill = true;
    // Frames are forced on for all three entries, so the two that end hidden were hidden by the
    // call and the selected one was spared.
    for (int k = 1; k <= 3; ++k) screen.entry(k).newBorder->SetActive(true);
    gm.DisableTimerFill();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(gm._PowerTimerFill || gm._PowerAutoFill);
    EXPECT_TRUE(screen.entry(1).newBorder->ActiveSelf()) << "the selected entry keeps its frame";
    EXPECT_FALSE(screen.entry(2).newBorder->ActiveSelf());
    EXPECT_FALSE(screen.entry(3).newBorder->ActiveSelf());
}

TEST(Controller, AutoFillTurnsAWrongTapIntoAFillAndIsUsedUpByIt) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level22");
    GameManager& gm = screen.manager();
    gm._PowerAutoFill = true;
    screen.TapCell(1, 0);  // green while red is selected
    EXPECT_TRUE(screen.cell(1, 0).IsFilledIn());
    EXPECT_FALSE(gm._PowerAutoFill);
    EXPECT_EQ(screen.Plays(&SoundFX::PowerAutoAS), 1);
}

TEST(Controller, SortColorsRenamesByHueSaturationValueWithoutMoving) {
    TestApp app;
    BoardTestScreen screen(app);
    GameObject* row = Ui::Object(screen.manager().ColorsData.Get(), "Row")->gameObject();
    auto* sorter = row->AddComponent<SortColors>();
    // Blue (hue 2/3), red (0), dark red (0, lower value), green (1/3), gray (no saturation).
    const Color colours[] = {
        {0, 0, 1, 1}, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}};
    std::vector<GameObject*> children;
    for (Color c : colours) {
        // Every child starts with the same name, so the names read back later can only come from
        // the sorter.
        GameObject* child = Ui::Object(row, "x")->gameObject();
        Ui::Image(child, "Background", Sprite{}, {10, 10}, c);
        children.push_back(child);
    }
    sorter->sortColorChilds();
    std::vector<std::string> names;
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(row->GetChild(i), children[i]) << "children keep their places";
        names.push_back(children[i]->Name());
    }
    // Each name is the child's rank by hue, then saturation, then value. Gray has hue 0 and
    // saturation 0, so it comes first as 0; dark red (value 0.5) is 1, red (value 1) is 2, green 3
    // and blue 4. Listed in child order, blue, red, dark red, green, gray, that reads 4, 2, 1, 3,
    // 0.
    EXPECT_EQ(names, (std::vector<std::string>{"4", "2", "1", "3", "0"}));
}

}  // namespace
}  // namespace tv::test
