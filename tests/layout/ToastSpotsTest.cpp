// Where a toast lies on each face of the main screen: clear of everything the player needs
// there (the menu's icons, tabs, calendar and daily preview; the editor's grid, tools and save
// prompt; the board's corner buttons, its palette and the board itself at its home zoom).
#include <gtest/gtest.h>

#include <string>

#include "creation/EditorScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "layout/menu/MainMenuLayout.h"
#include "library/ThumbnailFixture.h"
#include "platform/services/Services.h"
#include "platform/services/Toasts.h"

namespace tv {
namespace {

using test::TestApp;

Rect ToastRect(TestApp& app, const std::string& text) {
    Services::Current().toasts->Show(text, Toasts::Duration::Long);
    app.Frames(2);
    GameObject* bubble = app.Find("ToastLayer/Toast");
    return bubble ? bubble->GetComponent<RectTransform>()->ScreenRect() : Rect{};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

void ExpectClear(TestApp& app, const Rect& toast, std::initializer_list<const char*> needed) {
    ASSERT_GT(toast.w, 0);
    for (const char* name : needed) {
        SCOPED_TRACE(name);
        GameObject* o = app.Find(name);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->ActiveInHierarchy());
        EXPECT_FALSE(Overlaps(toast, o->GetComponent<RectTransform>()->ScreenRect()));
    }
}

TEST(ToastSpotsTest, OnTheMenuAndItsDailyPageTheBubbleLeavesTheIconsTabsAndPreviewClear) {
    TestApp app;
    test::MenuScreen menu(app);
    menu.gm().btnMainMenuDailyEvents();
    app.Wait(1);
    const Rect toast = ToastRect(app, "Downloading...");
    ExpectClear(app, toast,
                {"MenuSettingsButton", "MenuHelpButton", "MainMenuTabs", "DailyEventPreviewMain",
                 "BottomBar"});
    const float iconsLeft = 540 - MainMenuLayout::kHeaderIconsWidth / 2;
    EXPECT_LT(toast.xMax(), iconsLeft) << "the music and sound toggles too";
}

TEST(ToastSpotsTest, InTheEditorTheBubbleLeavesTheGridTheToolsAndTheSavePromptClear) {
    TestApp app;
    test::EditorScreen editor(app, 64);
    Rect toast = ToastRect(app, "Cannot save empty project");
    ExpectClear(app, toast, {"rectTransformToSHCustom", "DrawingColorPicker", "BackButton"});
    editor.gm().SaveCustomImagePopUp->SetActive(true);
    app.Frames(1);
    ExpectClear(app, toast, {"SaveCustomImagePopUp/Card"});
}

class ToastOnBoard : public test::ThumbnailFixture {};

TEST_F(ToastOnBoard, TheBubbleLeavesTheCornerButtonsThePaletteAndTheBoardClear) {
    Open("Level1");
    const Rect toast = ToastRect(app, "Color added in palette");
    ExpectClear(app, toast, {"BackButton", "SettingsButton", "ColorsData"});
    // The board's top edge at its home zoom, on the screen.
    const Camera* cam = Game::Instance->camera.Get();
    ASSERT_NE(cam, nullptr);
    const Vec3 top = cam->WorldToScreenPoint({0, float(Game::Instance->height), 0});
    EXPECT_GT(toast.y, top.y) << "above the board";
}

}  // namespace
}  // namespace tv
