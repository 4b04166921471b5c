// The settings on the real main screen, driven through its controls: a fresh install is all on,
// a switch clicks before it flips and stores "ON" when flipped back, sound effects and
// vibration off make a whole colouring session silent and still, the settings control with a
// faded icon, and the background track's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/Pixel.h"
#include "common/SoundFX.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Screen.h"
#include "engine/core/Screens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/BoardSource.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;
using Kind = Haptics::Kind;

// Every clip a sound effect or a cell can play.
const char* const kEffectClips[] = {
    "button_click", "reward_claim",    "power_explosion", "power_magic",      "power_auto",
    "power_timer",  "swatch_complete", "level_complete",  "level_complete_2", "level_complete_3",
    "wrong_fill",   "wrong_fill_2",    "wrong_fill_3",    "fill_1",           "fill_2",
    "fill_3",       "fill_4"};

// Holds the running app behind a pointer so that a test can go through several launches. Clicks,
// effect starts and haptics are read as running totals, so the tests compare two readings or start
// from a new launch.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for each test, and the registration may still be there from an earlier one in
        // the same process.
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    }
    // The main screen after its start-up.
    GameManager& Start() {
        app().Load(GameScreen::kName);
        app().Frames(1);
        return *GameManager::Instance;
    }
    // A returning player's board of `level`, open and ready for taps.
    GameManager& OpenLevel(const char* level) {
        app().Prefs().SetInt("FTGP", 5);
        Result<BoardPicture> board = BoardSource::Level(level, TILVANE_ASSET_DIR);
        EXPECT_TRUE(board.ok());
        // The board has to be pending before the load, because the load is what opens it; the wait
        // then covers the opening, so taps reach the cells.
        BoardLaunch::SetPending(std::move(*board));
        app().Load(GameScreen::kName);
        app().Wait(1.8f);
        return *GameManager::Instance;
    }
    // Adds up the starts of each listed clip whichever source played it. The music tracks are not
    // in the list, so they never disturb the sum.
    int EffectStarts() {
        AudioSystem& audio = app().GetEngine().Audio();
        int starts = 0;
        for (const char* clip : kEffectClips) starts += audio.StartCount(audio.LoadClip(clip));
        return starts;
    }
    int Clicks() { return SoundFX::Instance->ButtonClickAS->PlayCount(); }
    MusicPlayer& Music() { return *MusicManager::Instance->Player(); }
    // Both lists keep the same order: the four switches of the panel, then the two quick ones of
    // the menu. Music and sound effects therefore appear twice, since each has two indicators.
    std::vector<ObjRef> Shown(const GameManager& gm, bool on) {
        return on ? std::vector<ObjRef>{gm.MusicOn,   gm.SfxOn,       gm.VibOn,
                                        gm.EffectsOn, gm.MusicMainOn, gm.SoundMainOn}
                  : std::vector<ObjRef>{gm.MusicOff,   gm.SfxOff,       gm.VibOff,
                                        gm.EffectsOff, gm.MusicMainOff, gm.SoundMainOff};
    }
    // Layout and camera measure y from the bottom, the app's tap from the top, so y is mirrored:
    // on a screen 1000 high, 300 becomes 700.
    void Tap(Vec2 bottomLeft) { app().Tap(bottomLeft.x, float(Screen::Height()) - bottomLeft.y); }
    // A cell's position is its corner, so half a unit is added both ways to hit the middle.
    void TapCell(const Pixel& cell) {
        Tap(Camera::Main()
                ->WorldToScreenPoint(cell.gameObject()->Position() + Vec3{0.5f, 0.5f, 0})
                .xy());
    }

    // One launch per case where a case needs a fresh installation.
    void Relaunch() {
        // Assigning alone would build the new app before destroying the old one. References taken
        // from the old launch, such as the GameManager, are dead after this.
        app_.reset();  // one engine at a time
        app_ = std::make_unique<TestApp>();
    }
    TestApp& app() { return *app_; }

private:
    std::unique_ptr<TestApp> app_ = std::make_unique<TestApp>();
};

TEST_F(SettingsTest, AFreshInstallShowsEverySwitchOnAndPlaysMusic) {
    // Nothing has been stored yet, so every switch shown on here comes from an absent key being
    // read as on.
    GameManager& gm = Start();
    for (const ObjRef& on : Shown(gm, true)) {
        ASSERT_TRUE(on) << "wired by the layout";
        EXPECT_TRUE(on->ActiveSelf()) << on->Parent()->Name() << "/" << on->Name();
    }
    for (const ObjRef& off : Shown(gm, false)) EXPECT_FALSE(off->ActiveSelf()) << off->Name();
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Music().Mute());
    for (const char* key : {"Music", "SFX", "Vibration", "Effects"})
        EXPECT_FALSE(app().Prefs().HasKey(key)) << "showing the settings writes nothing";
}

TEST_F(SettingsTest, EachSwitchClicksBeforeItFlipsAndStoresOnWhenFlippedBack) {
    struct Case {
        const char* control;
        const char* key;
        // Pointers to members, so the table can name the indicators before there is a GameManager
        // to read them from.
        ObjRef GameManager::*on;
        ObjRef GameManager::*off;
    };
    const Case cases[] = {
        {"MusicToggle", "Music", &GameManager::MusicOn, &GameManager::MusicOff},
        {"SfxToggle", "SFX", &GameManager::SfxOn, &GameManager::SfxOff},
        {"VibrationToggle", "Vibration", &GameManager::VibOn, &GameManager::VibOff},
        {"EffectsToggle", "Effects", &GameManager::EffectsOn, &GameManager::EffectsOff},
        {"MenuMusicButton", "Music", &GameManager::MusicMainOn, &GameManager::MusicMainOff},
        {"MenuSoundButton", "SFX", &GameManager::SoundMainOn, &GameManager::SoundMainOff},
    };
    GameManager& gm = Start();
    ASSERT_TRUE(app().Click("MenuSettingsButton"));
    // The cases share one launch, and the last two flip the same keys as the first two. Each case
    // therefore has to leave its key at "ON" and the panel open for those that follow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const bool quick = std::string(c.control).starts_with("Menu");
        if (quick) SetShown(gm.SettingsPanel, false);  // the panel covers the menu's header
        // Read again for every press, as the count runs on through all cases.
        int clicks = Clicks();
        ASSERT_TRUE(app().Click(c.control));
        EXPECT_EQ(app().Prefs().GetString(c.key), "OFF");
        EXPECT_FALSE((gm.*c.on)->ActiveSelf());
        // Both indicators are checked, since they are separate objects and one could change
        // without the other.
        EXPECT_TRUE((gm.*c.off)->ActiveSelf());
        EXPECT_EQ(Clicks(), clicks + 1) << "the click comes before the flip, so it is heard";
        if (std::string(c.key) == "Music") {
            EXPECT_TRUE(Music().Mute());
        }

        clicks = Clicks();
        ASSERT_TRUE(app().Click(c.control));
        EXPECT_EQ(app().Prefs().GetString(c.key), "ON") << "stored, not left absent";
        EXPECT_TRUE((gm.*c.on)->ActiveSelf());
        EXPECT_FALSE((gm.*c.off)->ActiveSelf());
        // The click is tested against the setting as it was before the flip. From a count of 4,
        // the music switch gives 5 and then 6; the sound effects switch gives 5 when turned off
        // and stays at 5 when turned on again.
        const bool silentClick = std::string(c.key) == "SFX";
        EXPECT_EQ(Clicks(), clicks + (silentClick ? 0 : 1))
            << "switching effects on is silent: the click was tested while they were off";
        // Holds for every case: the music switches have just unmuted the track, and the others
        // must never have muted it.
        EXPECT_FALSE(Music().Mute());
        if (quick) SetShown(gm.SettingsPanel, true);
    }
    EXPECT_TRUE(Music().IsPlaying()) << "muting never stops the track";
}

// A whole session on the board: choosing a colour, fills, a wrong tap, finishing the picture.
TEST_F(SettingsTest, SoundEffectsAndVibrationOffMakeASessionSilentAndStill) {
    // The run with everything on shows that this session does make sounds and vibrations; without
    // it, the silence of the second run could just mean that nothing was triggered.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Relaunch();
        if (!on) {
            // Stored before the board opens, so the whole launch runs with the settings off, not
            // just what follows a flip.
            app().Prefs().SetString("SFX", "OFF");
            app().Prefs().SetString("Vibration", "OFF");
        }
        GameManager& gm = OpenLevel("Level1");
        Game& game = *Game::Instance;
        // Taken after the opening, so sounds made on the way to the board are left out.
        const int before = EffectStarts();
        // Children count from 0 but colour numbers from 1, so the second entry is colour 2, and
        // PixelGroups is indexed by that number.
        GameObject* entry = game.ColorButtonsHolder->GetChild(1);
        Tap(entry->GetComponent<RectTransform>()->ScreenRect().Center());
        ASSERT_EQ(game.SelectedColorSwatch->ID(), 2);
        Pixel& two = *game.PixelGroups[2].front().Get();
        TapCell(two);
        EXPECT_TRUE(two.IsFilledIn()) << "the setting changes what is heard, not what happens";
        // With effects off the filled cell has no audio source at all, so its presence is
        // compared, not a play count.
        EXPECT_EQ(two.GetComponent<AudioSource>() != nullptr, on) << "the cell's own fill sound";
        TapCell(*game.PixelGroups[1].front().Get());  // another number: marked wrong
        // Finishes the rest of the picture, which brings the completion's sound and vibration into
        // the session.
        app().Key(Key::F);
        app().Frames(3);
        ASSERT_TRUE(gm._levelCompleted);
        // Two presses leave the music setting as it was and never touch the sound effects setting
        // this run depends on.
        gm.btnMusic();  // a switch's click too
        gm.btnMusic();

        const DesktopHaptics& haptics = app().Desktop().haptics;
        if (on) {
            // A lower bound, not an exact count: at least six starts have to come from the taps,
            // the completion and the two switch presses together.
            EXPECT_GT(EffectStarts(), before + 5);
            EXPECT_EQ(haptics.Count(Kind::HeavyImpact), 1) << "the wrong tap";
            EXPECT_EQ(haptics.Count(Kind::Vibrate), 1) << "the completion";
        } else {
            EXPECT_EQ(EffectStarts(), before) << "no effect at all, the button click included";
            // The total covers every kind, so a vibration of an unexpected kind would show up too.
            EXPECT_EQ(haptics.Total(), 0);
        }
        EXPECT_EQ(haptics.Count(Kind::MediumImpact), 0) << "nothing of the game asks for it";
    }
}

TEST_F(SettingsTest, TheThreeHapticsSendTheirOwnKindOnlyWhileVibrationIsOn) {
    GameManager& gm = Start();
    const DesktopHaptics& haptics = app().Desktop().haptics;
    gm.VibrationSmall();
    gm.VibrationMedium();
    // Called twice so that the counts differ: 1 for the small one and 2 for the medium one, and
    // mixing those two up would be noticed. The names are one step off the kinds: small sends
    // MediumImpact, medium HeavyImpact and big Vibrate.
    gm.VibrationMedium();
    gm.VibrationBig();
    EXPECT_EQ(haptics.Count(Kind::MediumImpact), 1);
    EXPECT_EQ(haptics.Count(Kind::HeavyImpact), 2);
    EXPECT_EQ(haptics.Count(Kind::Vibrate), 1);

    ASSERT_TRUE(app().Click("MenuSettingsButton"));
    ASSERT_TRUE(app().Click("VibrationToggle"));
    // All three are tried again with the switch off, and the total has to stay at the 1 + 2 + 1 =
    // 4 sent before.
    gm.VibrationSmall();
    gm.VibrationMedium();
    gm.VibrationBig();
    EXPECT_EQ(haptics.Total(), 4) << "vibration off: nothing more";
}

TEST_F(SettingsTest, AFadedSettingsControlDoesNotOpenThePanelButDoesTheRest) {
    struct Case {
        float alpha;
        bool opens;
    };
    // The limit lies between the first and last alpha: 0.01 still counts as faded, 0.02 already
    // opens the panel. The rest of the control's work is expected in all three cases.
    for (Case c : {Case{0.01f, false}, Case{0.0f, false}, Case{0.02f, true}}) {
        SCOPED_TRACE(c.alpha);
        Relaunch();
        GameManager& gm = Start();
        // A shown side menu, as the side menu's layout will give it.
        auto* side = Ui::Panel(gm.MainMenu.Get(), "SideMenu", Color::White());
        Ui::Pin(Ui::Rt(side->gameObject()), TextAnchor::MiddleLeft, {0, 0}, {300, 600});
        gm.SideMenu = side->gameObject();
        // The fade takes 0.3 s, so the side menu is still active right after the click and the 0.4
        // s wait further down sees it closed.
        gm.SideMenuCloseAnim = Tweens::FadeTo(1, 0, 0.3f);
        // Switched off behind the switches' back: only a re-check shows it.
        app().Prefs().SetString("Vibration", "OFF");
        GameObject* control = app().Find("MenuSettingsButton");
        // The control's first child is its icon. Only the icon is faded, so the control itself
        // still takes the click.
        control->GetChild(0)->GetComponent<Graphic>()->color.a = c.alpha;
        const int clicks = Clicks();

        ASSERT_TRUE(app().Click("MenuSettingsButton"));
        EXPECT_EQ(gm.SettingsPanel->ActiveSelf(), c.opens);
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_TRUE(gm.VibOff->ActiveSelf()) << "the settings were checked again";
        // Exactly 1 in each case because every case has a launch of its own; the event is sent
        // even when the panel stays shut.
        EXPECT_EQ(app().Analytics().Count("Settings_Gameplay"), 1);
        EXPECT_TRUE(Tweens::Has(side->gameObject(), "SideMenuCloseAnim"));
        EXPECT_TRUE(side->gameObject()->ActiveSelf()) << "it closes with its animation";
        app().Wait(0.4f);
        EXPECT_FALSE(side->gameObject()->ActiveSelf());
    }
}

TEST_F(SettingsTest, ThePanelsCloseButtonGoesThroughTheSettingsControl) {
    GameManager& gm = Start();
    ASSERT_TRUE(app().Click("MenuSettingsButton"));
    ASSERT_TRUE(gm.SettingsPanel->ActiveSelf());
    EXPECT_TRUE(gm.versionText->gameObject()->ActiveInHierarchy()) << "the version at its foot";
    const int clicks = Clicks();
    ASSERT_TRUE(app().Click("SettingsPanel/Card/CloseButton"));
    EXPECT_FALSE(gm.SettingsPanel->ActiveSelf());
    EXPECT_EQ(Clicks(), clicks + 1);
    // One event for opening and one for closing: the close button runs the same handler as the
    // settings control, which also explains its single click sound.
    EXPECT_EQ(app().Analytics().Count("Settings_Gameplay"), 2);
}

TEST_F(SettingsTest, ATrackButtonStoresItsNumberMovesTheMarkerAndRestartsTheTrack) {
    GameManager& gm = Start();
    GameObject* tracks = gm.MusicButtonsContainer.Get();
    ASSERT_NE(tracks, nullptr);
    // One button per track, in the same order, so a button's index is the number that gets stored:
    // Track3 is child 2, stores 2 and plays music_3.
    ASSERT_EQ(tracks->ChildCount(), gm.BGMusics.size());
    // Collects every active marker and not just the first, so two markers at once, or none, fail
    // the comparison as well.
    auto marked = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < tracks->ChildCount(); ++i)
            if (tracks->GetChild(i)->FindChild("Active")->ActiveSelf()) on.push_back(int(i));
        return on;
    };
    EXPECT_EQ(marked(), std::vector<int>{0}) << "start-up marks the stored track";
    ASSERT_TRUE(app().Click("MenuSettingsButton"));
    // Read after the settings control's own click, so only the presses below count.
    const int clicks = Clicks();
    AudioSystem& audio = app().GetEngine().Audio();

    ASSERT_TRUE(app().Click("MusicButtonsContainer/Track3"));
    EXPECT_EQ(app().Prefs().GetInt("MusicNumber"), 2);
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_EQ(Music().Track(), "music_3");
    EXPECT_EQ(audio.MusicStartCount("music_3"), 1);

    // Pressing the chosen track again is not ignored: the start count goes from 1 to 2 while the
    // marker stays where it is.
    ASSERT_TRUE(app().Click("MusicButtonsContainer/Track3"));
    EXPECT_EQ(audio.MusicStartCount("music_3"), 2) << "the track playing starts over";
    EXPECT_EQ(marked(), std::vector<int>{2});

    ASSERT_TRUE(app().Click("MusicToggle"));  // music off: a new track runs on silently
    // Choosing a track must not undo the mute: the new track runs, but its effective volume stays
    // 0.
    ASSERT_TRUE(app().Click("MusicButtonsContainer/Track1"));
    EXPECT_EQ(Music().Track(), "music_1");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Mute());
    EXPECT_EQ(audio.EffectiveMusicVolume(), 0.0f);
    EXPECT_EQ(app().Prefs().GetInt("MusicNumber"), 0);
    // Three track presses and one switch press add a single click, so the track buttons make no
    // click sound of their own.
    EXPECT_EQ(Clicks(), clicks + 1) << "only the music switch clicked";

    gm.SelectMusic(7);  // names no track: refused whole
    EXPECT_EQ(app().Prefs().GetInt("MusicNumber"), 0);
    EXPECT_EQ(marked(), std::vector<int>{0});
    EXPECT_EQ(Music().Track(), "music_1");
}

TEST_F(SettingsTest, TheTwoClipListsPickAmongAllTheirClips) {
    Start();
    SoundFX& fx = *SoundFX::Instance;
    // Pointers to members let one loop test both lists, each with its own player and play method.
    struct Case {
        Ref<AudioSource> SoundFX::*player;
        void (SoundFX::*play)();
        std::vector<std::string> SoundFX::*clips;
    };
    for (Case c :
         {Case{&SoundFX::LevelCompleteAS, &SoundFX::playLevelComplete, &SoundFX::LevelComplete},
          Case{&SoundFX::WrongFillAS, &SoundFX::playWrongFill, &SoundFX::WrongFill}}) {
        const std::vector<std::string>& names = fx.*c.clips;
        ASSERT_GE(names.size(), 3u) << "several variants ship";
        std::vector<int> picked(names.size());
        // Enough plays to make a missed clip very unlikely: with three clips picked evenly, the
        // chance that a given one never comes up is (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < 60; ++i) {
            (fx.*c.play)();
            // Read after every single play, because the player only tells which clip it holds now.
            const ClipId clip = (fx.*c.player)->Clip();
            ASSERT_TRUE(clip.Valid()) << "every listed clip was synthesised";
            for (size_t k = 0; k < names.size(); ++k)
                if (clip == Assets::Clip(names[k])) ++picked[k];
        }
        int total = 0;
        for (size_t k = 0; k < names.size(); ++k) {
            EXPECT_GT(picked[k], 0) << names[k] << " is picked now and then";
            total += picked[k];
        }
        // A clip from outside the list raises no counter and leaves the sum below 60; a name
        // listed twice would be counted twice and push it above.
        EXPECT_EQ(total, 60) << "nothing outside the list";
        // The player has not been used since the start, so its count is exactly the plays of this
        // loop.
        EXPECT_EQ((fx.*c.player)->PlayCount(), 60);
    }
}

}  // namespace
}  // namespace tv
