// The start-up steps the menu needs, on the real screen: the current track's marker and the
// all-levels tab, before the first frame.
#include <gtest/gtest.h>

#include "engine/core/Screens.h"
#include "engine/ui/Text.h"
#include "layout/GameScreen.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

TEST(StartUpTest, TheStoredTrackAndTheAllLevelsTabAreMarkedBeforeTheFirstFrame) {
    struct Case {
        int stored;  // -1: never stored
        int marked;  // -1: none
    };
    for (Case c : {Case{-1, 0}, Case{2, 2}, Case{7, -1}}) {
        SCOPED_TRACE(c.stored);
        TestApp app;
        if (c.stored >= 0) app.Prefs().SetInt("MusicNumber", c.stored);
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        app.Load(GameScreen::kName);
        GameManager& gm = *GameManager::Instance;
        // Three track buttons, as the settings panel will lay them out.
        World& world = app.GetWorld();
        GameObject* tracks = world.Create("MusicButtonsContainer");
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

}  // namespace
}  // namespace tv
