// The back key on the real main screen: it closes the overlay on top and nothing else, one per
// press, on the menu, on a board and in the editor; on the completion card it goes home; with
// nothing open it leaves the board or the editor, and on the menu or My Work it quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "calendar/CalendarManager.h"
#include "common/DrawerAnimator.h"
#include "creation/EditorScreen.h"
#include "creation/PhotoMode.h"
#include "creation/PicturePicker.h"
#include "creation/PreviewCustomArt.h"
#include "engine/core/World.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "platform/services/Services.h"
#include "shell/BackKey.h"
#include "shell/RateUs_Update.h"
#include "shell/SideMenuControls.h"
#include "support/FakeCameraFeed.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::FakeCameraFeed;
using test::MenuScreen;
using test::TestApp;

// The screen a case starts from, and the one that must still be there after the back press.
enum class Where { Menu, Board, Editor };

// One press of the back key, then two frames so that its effect is in place before the caller
// checks anything.
void Back(TestApp& app) {
    app.Key(Key::Escape);
    app.Frames(2);
}

// Leaves the menu for Level3 and waits out the opening time. A failed ASSERT returns from this
// helper only, not from the test that called it.
void OpenBoard(TestApp& app) {
    ASSERT_TRUE(app.Click("Level3"));
    app.Wait(MenuScreen::kOpenSeconds);
    ASSERT_EQ(GameManager::Instance->imgName, "Level3");
}

// Puts one finished artwork in place: a real PNG on disk, its completed mark and CustomID 1. The
// stream closes when the function returns, so the file is fully written before PreviewArt
// relaunches the menu.
void StoreArt(TestApp& app) {
    Bitmap picture(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) picture.SetPixel(x, y, {200, 90, 40, 255});
    Result<ImageBytes> png = EncodePng(picture);
    std::ofstream out(app.DataFile("CustomArt_0.png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    app.Prefs().SetString("CustomArt_0_Completed", "Yes");
    app.Prefs().SetInt("CustomID", 1);
}

// Stores the artwork first and relaunches afterwards, so the new menu comes up with it in My Work.
// GameManager::Instance is read only after the relaunch; a reference taken before it belongs to
// the earlier screen.
void PreviewArt(TestApp& app, MenuScreen& menu) {
    StoreArt(app);
    menu.Relaunch();
    GameManager& gm = *GameManager::Instance;
    gm.MyWorkContainer_Completed->FindChild("CustomArt_0")
        ->GetComponent<PreviewCustomArt>()
        ->btnPreview();
}

// The drawer counts as open by its animator's controller, not by whether the object is shown. A
// missing drawer or animator counts as closed.
bool ShapesDrawerOpen(GameManager& gm) {
    GameObject* drawer = gm.ShapesCollapseAnim.Get();
    auto* anim = drawer ? drawer->GetComponent<DrawerAnimator>() : nullptr;
    return anim && anim->Controller() == ShapeControls::kShapesOpen;
}

// Callers only compare the result with null.
GameObject* Shown(TestApp& app, const char* name) {
    return app.Find(name);
}

// One row of the table. The overlay name must match the one in BackKey::Overlays(), open brings
// the overlay up from the given screen, and shown must be true after open and false after a single
// back press.
struct Case {
    const char* overlay;
    Where where;
    std::function<void(TestApp&, MenuScreen&, GameManager&)> open;
    std::function<bool(TestApp&, GameManager&)> shown;
};

// A name may appear in several rows, once for each screen or state it can be open in:
// SettingsPanel is tried on the menu, on a board and in the editor.
const Case kCases[] = {
    {"SettingsPanel", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager&) { ASSERT_TRUE(app.Click("MenuSettingsButton")); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SettingsPanel); }},
    {"SettingsPanel", Where::Board,
     [](TestApp& app, MenuScreen&, GameManager&) { ASSERT_TRUE(app.Click("SettingsButton")); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SettingsPanel); }},
    {"SettingsPanel", Where::Editor,
     [](TestApp& app, MenuScreen&, GameManager&) { ASSERT_TRUE(app.Click("SettingsButton")); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SettingsPanel); }},
    // The list of languages closes and the settings under it stay.
    {"LanguagePanel", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager&) {
         // The language row sits in the settings, so they have to be open, with two frames run,
         // before it can be clicked.
         ASSERT_TRUE(app.Click("MenuSettingsButton"));
         app.Frames(2);
         ASSERT_TRUE(app.Click("LanguageRow"));
     },
     [](TestApp& app, GameManager& gm) {
         // Also true when the settings are gone. If one press closed both the list and the
         // settings, this would stay true and the "closed by back" check would fail.
         return Shown(app, "LanguagePanel") != nullptr || !IsShown(gm.SettingsPanel);
     }},
    {"HowToPlay", Where::Menu, [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnHelp(); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.HelpPanel); }},
    {"HowToPlay", Where::Board, [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnHelp(); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.HelpPanel); }},
    {"PowerHelp", Where::Board,
     [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnEnableExplosionFillPower(); },
     [](TestApp&, GameManager& gm) {
         // The power's flag counts as well as the panel, so back passes only if it hides the help
         // and also leaves the explosion power switched off.
         return IsShown(gm.TutorialsSeparatePanel) || gm._PowerExplosionFill;
     }},
    {"PowerHelp", Where::Board,
     [](TestApp&, MenuScreen&, GameManager& gm) { gm.ShowTimerTutorial(); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.TutorialsSeparatePanel); }},
    {"PicturesList", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager&) { PicturePicker::Instance->btnPictures(); },
     [](TestApp&, GameManager&) { return IsShown(PicturePicker::Instance->PicturesPanel); }},
    {"PictureChoice", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager&) {
         Bitmap picture(20, 10);
         const std::string path = app.DataFile("picked.png");
         Result<ImageBytes> png = EncodePng(picture);
         // The temporary stream is destroyed at the end of this statement, which flushes and
         // closes the file before Pick is given its path.
         std::ofstream(path, std::ios::binary)
             .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
         PicturePicker::Instance->btnPictures();
         PicturePicker::Instance->Pick(path, "picked.png");
     },
     [](TestApp&, GameManager&) { return IsShown(PicturePicker::Instance->PictureChoicePanel); }},
    // The camera view, on a feed of the test's own: back goes to the menu as its close does.
    {"PhotoMode", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) {
         // Static because the service slot keeps a pointer to the feed after this lambda has
         // returned; a local would be gone while the camera view still uses it.
         static FakeCameraFeed camera;
         Services::Current().cameraFeed = &camera;  // the engine empties the slot when it ends
         gm.btnCreate();
     },
     [](TestApp&, GameManager& gm) { return gm.Photo().IsOpen(); }},
    {"GridSizePanel", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnSelectGrid(); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SelectGridPanel); }},
    {"PowerDrawer", Where::Board,
     [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnTogglePowerUps(); },
     [](TestApp&, GameManager& gm) {
         return gm.Powers().powerUpsController == PowerUps::DrawerController::Open;
     }},
    {"ShapesDrawer", Where::Board,
     [](TestApp&, MenuScreen&, GameManager& gm) { gm.btnToggleShapes(); },
     [](TestApp&, GameManager& gm) { return ShapesDrawerOpen(gm); }},
    {"ColorPicker", Where::Editor,
     [](TestApp&, MenuScreen&, GameManager&) { DrawManager::Instance->btnColorPicker(); },
     [](TestApp&, GameManager&) { return IsShown(DrawManager::Instance->ColorPickerObj); }},
    {"SavePrompt", Where::Editor,
     [](TestApp& app, MenuScreen&, GameManager& gm) {
         // The tap puts paint on the canvas. Without paint, leaving the editor asks nothing and no
         // prompt would open.
         app.Tap(270, 480);
         gm.callBackButton();
     },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SaveCustomImagePopUp); }},
    {"CustomArtPreview", Where::Menu,
     [](TestApp& app, MenuScreen& menu, GameManager&) { PreviewArt(app, menu); },
     [](TestApp&, GameManager&) { return IsShown(GameManager::Instance->CustomPreviewPanel); }},
    {"DeleteArtPrompt", Where::Menu,
     [](TestApp& app, MenuScreen& menu, GameManager&) {
         // The question belongs to the preview, so the preview is opened first. GameManager is not
         // used from the parameter here, because PreviewArt relaunches the menu.
         PreviewArt(app, menu);
         ASSERT_TRUE(app.Click("DeleteArtButton"));
     },
     [](TestApp& app, GameManager&) { return Shown(app, "DeleteArtPrompt") != nullptr; }},
    {"PermissionPanel", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) { SetShown(gm.PermissionPanel, true); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.PermissionPanel); }},
    {"UpdateGamePanel", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) { SetShown(gm.UpdateGamePanel, true); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.UpdateGamePanel); }},
    {"CategoryPage", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager& gm) {
         // A copy of the category panel is placed under the main menu by hand. Its parent and its
         // name both matter, since the check looks it up by the path "MainMenu/Animals".
         GameObject* page = app.GetWorld().Instantiate(gm.CategoryPanel.Get(), gm.MainMenu.Get());
         page->SetName("Animals");
         page->SetActive(true);
     },
     [](TestApp& app, GameManager&) { return Shown(app, "MainMenu/Animals") != nullptr; }},
    {"CalendarPicker", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) {
         // One call of btnCustomDate brings up the month selection; the next row calls it twice to
         // reach the years.
         gm.btnMainMenuDailyEvents();
         CalendarManager::Instance->btnCustomDate();
     },
     [](TestApp&, GameManager&) {
         return IsShown(CalendarManager::Instance->MonthSelectionPanel);
     }},
    {"CalendarPicker", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager& gm) {
         gm.btnMainMenuDailyEvents();
         CalendarManager::Instance->btnCustomDate();
         // The second call moves on from the months to the years, the picker's other state that
         // back has to close.
         CalendarManager::Instance->btnCustomDate();
     },
     [](TestApp&, GameManager&) { return IsShown(CalendarManager::Instance->YearPanel); }},
    // Back starts the drawer's close; it is hidden once the close animation has run.
    {"SideMenu", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager&) { ASSERT_TRUE(app.Click("MenuSideButton")); },
     [](TestApp&, GameManager& gm) { return IsShown(gm.SideMenu) && !gm.Side().Closing(); }},
    {"RateUs", Where::Menu,
     [](TestApp&, MenuScreen&, GameManager&) { RateUs_Update::Instance->ShowrateUs(); },
     [](TestApp&, GameManager&) { return IsShown(RateUs_Update::Instance->RateUsPanel); }},
    {"DailyRewards", Where::Menu,
     [](TestApp& app, MenuScreen&, GameManager&) {
         ASSERT_TRUE(app.Click("MenuSideButton"));
         // Gives the side menu time to slide in before the button inside it is clicked.
         app.Wait(0.4f);
         ASSERT_TRUE(app.Click("DailyRewardsButton"));
     },
     [](TestApp&, GameManager& gm) { return IsShown(gm.DailyRewardsPanel); }},
};

// What is under the overlay is still there: the menu, the level, or the editor.
void ExpectUnderneath(TestApp& app, Where where, const char* overlay) {
    // Looked up here rather than passed in, because opening some overlays relaunches the menu and
    // replaces the instance.
    GameManager& gm = *GameManager::Instance;
    EXPECT_FALSE(app.GetEngine().QuitRequested()) << overlay;
    switch (where) {
        case Where::Menu:
            EXPECT_TRUE(IsShown(gm.MainMenu)) << overlay;
            break;
        case Where::Board:
            // The level name must survive, and the back button must be shown with the main menu
            // hidden; together they tell a board still in play from one that was left.
            EXPECT_EQ(gm.imgName, "Level3") << overlay;
            EXPECT_TRUE(IsShown(gm.BackButton)) << overlay;
            EXPECT_FALSE(IsShown(gm.MainMenu)) << overlay;
            break;
        case Where::Editor:
            // Leaving the editor reloads the screen, so a reload here means the press went past
            // the overlay.
            EXPECT_FALSE(EditorScreen::Reloaded()) << overlay;
            EXPECT_TRUE(IsShown(gm.DrawingColorPicker)) << overlay;
            // Catches a press that closes the overlay and then also acts as the editor's own back.
            // The SavePrompt row is exempt because its shown check already covers that panel.
            EXPECT_FALSE(IsShown(gm.SaveCustomImagePopUp) && std::string(overlay) != "SavePrompt")
                << overlay << ": no save prompt stacked on top";
            break;
    }
}

// Each row gets a fresh app and menu, so no panel, preference or stored file carries over from the
// row before. Within a row the order is fixed: reach the screen, open the overlay, confirm it is
// open, press back once, then check both the overlay and what lies under it.
TEST(BackKeyTest, ClosesTheOverlayOnTopAndLeavesWhatIsUnderIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.overlay);
        TestApp app;
        MenuScreen menu(app);
        if (c.where == Where::Board) OpenBoard(app);
        if (c.where == Where::Editor) {
            menu.gm().btnDraw16();
            app.Frames(2);
        }
        c.open(app, menu, *GameManager::Instance);
        app.Frames(2);
        // Without this, an overlay that never opened would pass as closed. It also stops the row
        // when an ASSERT inside open failed, since that returns from the lambda alone. The
        // instance is read again because open may have relaunched the menu.
        ASSERT_TRUE(c.shown(app, *GameManager::Instance)) << "opened";
        Back(app);
        EXPECT_FALSE(c.shown(app, *GameManager::Instance)) << "closed by back";
        ExpectUnderneath(app, c.where, c.overlay);
    }
}

// Guards the table above: an overlay added to BackKey::Overlays() without a row here fails by
// name. It works in that direction only; a row whose name is not in that list is not reported.
TEST(BackKeyTest, EveryOverlayOfTheTableIsTriedHere) {
    std::set<std::string> tried = {"CompletionCard"};  // OnTheCompletionCardBackGoesHome
    for (const Case& c : kCases) tried.insert(c.overlay);
    for (const BackKey::Overlay& overlay : BackKey::Overlays())
        EXPECT_TRUE(tried.count(overlay.name)) << overlay.name;
}

// Three presses undo three layers in turn: the settings panel, the power drawer under it, and then
// the board itself.
TEST(BackKeyTest, TwoOverlaysCloseTopFirstThenTheBoardIsLeft) {
    TestApp app;
    MenuScreen menu(app);
    OpenBoard(app);
    GameManager& gm = menu.gm();
    // The drawer opens first so that the settings panel ends up on top of it.
    gm.btnTogglePowerUps();
    ASSERT_TRUE(app.Click("SettingsButton"));
    app.Frames(2);
    Back(app);
    EXPECT_FALSE(IsShown(gm.SettingsPanel));
    EXPECT_EQ(gm.Powers().powerUpsController, PowerUps::DrawerController::Open)
        << "the drawer under the panel stays open";
    Back(app);
    // The second press reaches the drawer, and the level must still be open afterwards.
    EXPECT_NE(gm.Powers().powerUpsController, PowerUps::DrawerController::Open);
    EXPECT_EQ(gm.imgName, "Level3");
    Back(app);
    // Leaving the board takes longer than the two frames Back runs, so the menu is checked a
    // second later.
    app.Wait(1);
    EXPECT_TRUE(IsShown(gm.MainMenu)) << "nothing open: back leaves the level";
    EXPECT_FALSE(app.GetEngine().QuitRequested());

    // A preview's question over the preview: the question, then the preview, then the app.
    PreviewArt(app, menu);
    ASSERT_TRUE(app.Click("DeleteArtButton"));
    Back(app);
    // PreviewArt relaunched the menu, so gm from the first half no longer refers to the current
    // screen.
    GameManager& fresh = *GameManager::Instance;
    EXPECT_TRUE(IsShown(fresh.CustomPreviewPanel));
    // Back on the delete question means no: the artwork's file must still be there.
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("CustomArt_0.png")));
    Back(app);
    EXPECT_FALSE(IsShown(fresh.CustomPreviewPanel));
    EXPECT_FALSE(app.GetEngine().QuitRequested());
}

// The exception to closing only the top layer: back on the card hides it and leaves the level in
// the same press.
TEST(BackKeyTest, OnTheCompletionCardBackGoesHome) {
    TestApp app;
    MenuScreen menu(app);
    OpenBoard(app);
    // In this test F finishes the level, and the wait lets the completion card come up.
    app.Key(Key::F);
    app.Wait(1.5f);
    GameManager& gm = menu.gm();
    ASSERT_TRUE(IsShown(gm.LevelCompletePanel));
    Back(app);
    app.Wait(0.5f);
    EXPECT_FALSE(IsShown(gm.LevelCompletePanel));
    EXPECT_TRUE(IsShown(gm.MainMenu));
    // An empty name means no level is open, so the board was really left and not just covered by
    // the menu.
    EXPECT_TRUE(gm.imgName.empty());
    EXPECT_FALSE(app.GetEngine().QuitRequested());
}

TEST(BackKeyTest, WithNothingOpenItLeavesTheEditorAndQuitsFromTheMenuAndMyWork) {
    // Both runs need their own app, because a quit request ends the first one's use.
    for (bool myWork : {false, true}) {
        TestApp app;
        MenuScreen menu(app);
        if (myWork) {
            ASSERT_TRUE(app.Click("MyWorkButton"));
        }
        Back(app);
        EXPECT_TRUE(app.GetEngine().QuitRequested()) << (myWork ? "My Work" : "menu");
    }
    // The editor with paint asks to save; without, it goes back to a fresh menu.
    TestApp app;
    EditorScreen editor(app, 16);
    // Paints one cell, which is what makes the editor ask before it is left.
    app.Tap(editor.X(3), editor.Y(3));
    Back(app);
    EXPECT_TRUE(IsShown(editor.gm().SaveCustomImagePopUp));
    EXPECT_FALSE(app.GetEngine().QuitRequested());
    // The prompt is itself an overlay, so this press only closes it and the painting stays.
    // Clearing the canvas then removes the reason to ask, and the third press leaves the editor
    // straight away.
    Back(app);
    editor.dm().btnClearAll();
    Back(app);
    // Leaving the editor shows as a reload to the menu, and the app must not quit along with it.
    EXPECT_TRUE(EditorScreen::Reloaded());
    EXPECT_FALSE(app.GetEngine().QuitRequested());
}

}  // namespace
}  // namespace tv
