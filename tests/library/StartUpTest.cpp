// The start-up sequence on the real screen, before its first frame: the track marker and the
// all-levels tab, the return flags in their order, the name field, the labels, remote values,
// the storage permission's gate and answers, the settings and the start event.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Screens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/screens/GameScreen.h"
#include "library/MenuScreen.h"
#include "platform/AppVersion.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"
#include "support/ScopedService.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::ScopedService;
using test::TestApp;

TEST(StartUpTest, TheStoredTrackAndTheAllLevelsTabAreMarkedBeforeTheFirstFrame) {
    struct Case {
        int stored;  // -1: never stored
        int marked;  // -1: none
    };
    // With nothing stored the first track is marked. The third case stores 7 while only tracks 0
    // to 2 exist, so no marker may light up and the lookup must not run past the last button.
    for (Case c : {Case{-1, 0}, Case{2, 2}, Case{7, -1}}) {
        SCOPED_TRACE(c.stored);
        TestApp app;
        if (c.stored >= 0) app.Prefs().SetInt("MusicNumber", c.stored);
        // The loop and the other tests share one process, so the screen may already be registered
        // from an earlier pass.
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        app.Load(GameScreen::kName);
        GameManager& gm = *GameManager::Instance;
        // Three track buttons, as the settings panel will lay them out.
        World& world = app.GetWorld();
        // The buttons are added between the load and the first frame, which is when start-up looks
        // for them. Added after that frame, they would stay unmarked.
        GameObject* tracks = world.Create("MusicButtonsContainer");
        // Each marker starts hidden, so one that is active after the frame was switched on by
        // start-up. The order of creation gives the track number that the check below reads back
        // by child index.
        for (int i = 0; i < 3; ++i)
            world.Create("Active", world.Create("Track" + std::to_string(i), tracks))
                ->SetActive(false);
        gm.MusicButtonsContainer = tracks;
        ASSERT_FALSE(gm.AllLevelsActive->ActiveSelf()) << "laid out unmarked";
        app.Frames(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tracks->GetChild(size_t(i))->FindChild("Active")->ActiveSelf(), i == c.marked)
                << i;
        EXPECT_TRUE(gm.AllLevelsActive->ActiveSelf());
        EXPECT_EQ(gm.AllLevelsText->color, gm.ActiveTextColorMain);
    }
}

// A network that is up or down whatever the machine running the tests has.
struct FixedNetwork : Reachability {
    explicit FixedNetwork(bool up) : up(up) {}
    bool IsReachable() const override { return up; }
    bool up;
};

// The main screen, built and not yet started: its start-up runs in the next frame.
GameManager& LoadGame(TestApp& app) {
    // Loading alone runs no start-up, so a test can still set hooks and add objects on the
    // returned manager before it calls Frames(1). Stored values are read in that frame too, but
    // most tests write them before the load.
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    app.Load(GameScreen::kName);
    return *GameManager::Instance;
}

// A completed My Work entry as the list holds it: named after the art, its picture first (a
// sprite named after the art too).
void AddCompletedEntry(TestApp& app, GameManager& gm, const std::string& name) {
    World& world = app.GetWorld();
    GameObject* picture =
        world.Create("Image", world.Create(name, gm.MyWorkContainer_Completed.Get()));
    picture->AddComponent<Image>()->sprite.name = name;
}

// Notes what the screen looks like at the moment the preview panel it sits on opens.
class PreviewProbe : public BehaviourT<PreviewProbe> {
public:
    static inline std::string imgNameThen;
    static inline bool myWorkShownThen = true;
    static void Reset() {
        imgNameThen.clear();
        myWorkShownThen = true;
    }
    void OnEnable() override {
        const GameManager* gm = GameManager::Instance;
        imgNameThen = gm ? gm->imgName : std::string();
        myWorkShownThen = gm && IsShown(gm->MyWorkPanel);
    }
};

TEST(StartUpTest, BothReturnFlagsPreviewTheArtJustSavedFirstThenOpenMyWorkCompleted) {
    TestApp app;
    app.Prefs().SetInt("PreviewImg", 5);
    app.Prefs().SetInt("DeleteArt", 5);
    app.Prefs().SetInt("CustomID", 3);  // as the save of number 2 leaves it
    GameManager& gm = LoadGame(app);
    AddCompletedEntry(app, gm, "CustomArt_1");
    AddCompletedEntry(app, gm, "CustomArt_2");
    // What the screen looks like when the preview panel opens.
    PreviewProbe::Reset();
    gm.CustomPreviewPanel->AddComponent<PreviewProbe>();
    app.Frames(1);
    ASSERT_TRUE(IsShown(gm.CustomPreviewPanel));
    const GameObject* last = gm.MyWorkContainer_Completed->GetChild(1);
    EXPECT_EQ(last->Name(), "CustomArt_2");
    EXPECT_EQ(gm.CustomPreviewImg->sprite.name, "CustomArt_2") << "the art just saved";
    EXPECT_EQ(PreviewProbe::imgNameThen, "CustomArt_2");
    EXPECT_FALSE(PreviewProbe::myWorkShownThen) << "the preview comes first";
    EXPECT_TRUE(IsShown(gm.MyWorkPanel));
    EXPECT_TRUE(IsShown(gm.MyWorkPanel_Completed));
    EXPECT_EQ(app.Prefs().GetInt("PreviewImg"), 0);
    EXPECT_EQ(app.Prefs().GetInt("DeleteArt"), 0);
}

TEST(StartUpTest, APendingPreviewWithNothingToShowOnlyClearsItsFlag) {
    // No completed art to show, or no preview panel to show it in: the name stays empty, so
    // the menu's tiles still answer taps.
    for (bool withArt : {false, true}) {
        SCOPED_TRACE(withArt);
        TestApp app;
        app.Prefs().SetInt("PreviewImg", 5);
        GameManager& gm = LoadGame(app);
        const ObjRef panel = gm.CustomPreviewPanel;
        if (withArt) {
            AddCompletedEntry(app, gm, "CustomArt_0");
            gm.CustomPreviewPanel = ObjRef();  // a layout without the preview panel
        }
        app.Frames(1);
        EXPECT_FALSE(IsShown(panel));
        EXPECT_EQ(gm.imgName, "");
        EXPECT_EQ(app.Prefs().GetInt("PreviewImg"), 0);
    }
}

TEST(StartUpTest, APendingPreviewOpensOnlyOnTheArtJustSavedNeverOnAnotherEntry) {
    // The art just saved is number CustomID - 1. When it is not listed (its file went), the
    // last entry is an older drawing or a finished level, and the preview, whose Delete acts
    // on what it shows, does not open on it.
    struct Case {
        const char* last;  // the completed list's last entry
        bool previewed;
    };
    for (Case c : {Case{"CustomArt_0", false}, Case{"Level3", false}, Case{"CustomArt_1", true}}) {
        SCOPED_TRACE(c.last);
        TestApp app;
        app.Prefs().SetInt("PreviewImg", 5);
        app.Prefs().SetInt("CustomID", 2);
        GameManager& gm = LoadGame(app);
        AddCompletedEntry(app, gm, "Level2");
        AddCompletedEntry(app, gm, c.last);
        app.Frames(1);
        EXPECT_EQ(IsShown(gm.CustomPreviewPanel), c.previewed);
        EXPECT_EQ(gm.imgName, c.previewed ? "CustomArt_1" : "");
        EXPECT_EQ(app.Prefs().GetInt("PreviewImg"), 0);
    }
}

TEST(StartUpTest, TheStoredNameFillsTheNameFieldAndTheTimerLabelReadsTenSeconds) {
    // The second pass stores no name and shows that start-up then leaves the field's text as it
    // was, rather than emptying it.
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        TestApp app;
        if (stored) app.Prefs().SetString("Username", "Mira B");
        GameManager& gm = LoadGame(app);
        GameObject* canvas = Ui::Canvas(app.GetWorld(), "NameCanvas")->gameObject();
        gm._username = Ui::InputField(canvas, "Username", "Your name");
        gm._username->SetText("typed before");
        // The label begins empty, so the 00:10 read later can only have been written during the
        // frame.
        gm._powerTimerFillText = Ui::Label(canvas, "TimerLabel", "");
        app.Frames(1);
        EXPECT_EQ(gm._username->text(), stored ? "Mira B" : "typed before");
        EXPECT_EQ(gm._powerTimerFillText->text, "00:10");
    }
}

TEST(StartUpTest, TheVersionLabelShowsTheAppVersionAndTheRemoteBuildCodeWhenThereIsOne) {
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote);
        TestApp app;
        GameManager& gm = LoadGame(app);
        // The screen wires the remote configuration's build code; without that object, none.
        gm.remoteVersionCode = nullptr;
        if (remote) gm.remoteVersionCode = [] { return std::string("12"); };
        app.Frames(1);
        const std::string version(AppVersion::Text());
        EXPECT_EQ(gm.versionText->text, "Version " + version + (remote ? ".12" : ""));
        EXPECT_TRUE(gm.SettingsPanel->FindChild("Card")->FindChild("VersionText"))
            << "the label sits in the settings panel";
    }
}

TEST(StartUpTest, RemoteValuesAreCopiedOnlyOnceLoadedAndWithTheNetwork) {
    struct Case {
        bool loaded, online;
        int copies;
    };
    // Each of the last two cases lacks just one condition, so neither loaded values nor a network
    // is enough alone.
    for (Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.loaded << c.online);
        TestApp app;
        FixedNetwork network(c.online);
        // The swap comes before the load so that start-up already sees the fixed network. It is
        // declared after that network and therefore destroyed first, while the object it points to
        // still exists.
        ScopedService swap(&Services::reachability, &network);
        GameManager& gm = LoadGame(app);
        int copies = 0;
        gm.remoteConfigLoaded = [&] { return c.loaded; };
        gm.showRemoteData = [&] { ++copies; };
        app.Frames(1);
        EXPECT_EQ(copies, c.copies);
    }
}

TEST(StartUpTest, TheCatalogueLoadsOnlyWithTheStoragePermission) {
    using State = Permissions::State;
    for (State state : {State::Granted, State::Denied, State::ShouldAsk}) {
        SCOPED_TRACE(Permissions::StateName(state));
        TestApp app;
        // The state is set before the first frame because start-up consults it there. Both states
        // other than Granted must leave the catalogue unloaded.
        app.Desktop().permissions.SetState(GameManager::kStoragePermission, state);
        GameManager& gm = LoadGame(app);
        int loads = 0;
        gm.loadLevelCatalogue = [&] { ++loads; };
        app.Frames(1);
        EXPECT_EQ(loads, state == State::Granted ? 1 : 0);
    }
}

TEST(StartUpTest, TheStoragePermissionAnswersTellThePlayerAndAGrantLoadsTheCatalogue) {
    using State = Permissions::State;
    struct Case {
        State state;
        const char* toast;
        int loads;
    };
    for (Case c : {Case{State::Granted, "You can play new levels now", 1},
                   Case{State::ShouldAsk, "You cannot play new levels", 0},
                   Case{State::Denied, "You cannot play new levels", 0}}) {
        SCOPED_TRACE(c.toast);
        TestApp app;
        GameManager& gm = LoadGame(app);
        // Start-up is over before the counting hook goes in, so a load it makes by itself is not
        // mistaken for one caused by the answer.
        app.Frames(1);
        int loads = 0;
        gm.loadLevelCatalogue = [&] { ++loads; };
        app.Desktop().permissions.SetState(GameManager::kStoragePermission, c.state);
        // The state set just above decides the answer, which reaches the game through
        // gm.callbacks. One more frame runs before the results are read.
        app.Desktop().permissions.Request(GameManager::kStoragePermission, gm.callbacks);
        app.Frames(1);
        // This has to stop the test when there is no toast, since calling back() on an empty list
        // is undefined.
        ASSERT_FALSE(app.Desktop().toasts.Recent().empty());
        EXPECT_EQ(app.Desktop().toasts.Recent().back().text, c.toast);
        EXPECT_EQ(loads, c.loads);
    }
}

TEST(StartUpTest, EveryStartSendsTilvaneStartOnceReloadsIncluded) {
    TestApp app;
    MenuScreen menu(app);
    // No frame is run here first: building the menu has already taken the screen through its
    // start. The count adds up over the whole app, so it reads 2 after the relaunch, not 1 again.
    EXPECT_EQ(app.Analytics().Count("Tilvane_Start"), 1);
    app.Frames(3);
    EXPECT_EQ(app.Analytics().Count("Tilvane_Start"), 1) << "not per frame";
    menu.Relaunch();
    EXPECT_EQ(app.Analytics().Count("Tilvane_Start"), 2);
}

TEST(StartUpTest, CheckSettingsMutesTheMusicExactlyWhenItIsOff) {
    TestApp app;
    GameManager& gm = LoadGame(app);
    app.Frames(1);
    MusicPlayer* music =
        app.GetWorld().FindWithTag(MusicManager::kTag)->GetComponent<MusicPlayer>();
    // Going OFF, ON, OFF shows that the call both mutes and lifts the mute. No frame runs in
    // between, so CheckSettings must act on the player at once.
    for (const char* stored : {"OFF", "ON", "OFF"}) {
        app.Prefs().SetString("Music", stored);
        gm.CheckSettings();
        EXPECT_EQ(music->Mute(), std::string(stored) == "OFF") << stored;
    }
}

}  // namespace
}  // namespace tv
