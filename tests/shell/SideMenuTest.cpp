// The side menu on the real main screen: its control, the 0.35 s close that a second press
// does not move, reopening during a close, and its entries (help above it, the player's name,
// the feedback mail, quitting); and the escape the mail's fields go through.
#include <gtest/gtest.h>

#include <string>

#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "library/MenuScreen.h"
#include "platform/services/Services.h"
#include "shell/SideMenuControls.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// Drives the side menu of a real main screen in a test app, one new app and screen for each test.
// Presses go in by control name through the app or straight to the GameManager's handlers, then
// game time is moved on. The results are read from what is shown, the tweens, the analytics
// counts, the stored preferences and the URL opener. Closing is delayed, so the tests depend on
// how much time passes between a press and a check.
class SideMenuTest : public ::testing::Test {
protected:
    // Must stay declared before `menu`, which is built from it: members are constructed in this
    // order and destroyed in reverse.
    TestApp app;
    MenuScreen menu{app};
    GameManager& gm() { return menu.gm(); }
    bool MenuShown() { return IsShown(gm().SideMenu); }
    // Counts presses of the control, closing ones included, so an open and a close give 2.
    int Opened() { return app.Analytics().Count("Side_Menu_Settings_Mainmenu"); }
    // The play count is a running total, so tests take it before a press and compare with one
    // more.
    int Clicks() { return SoundFX::Instance->ButtonClickAS->PlayCount(); }
    void OpenMenu() {
        ASSERT_TRUE(app.Click("MenuSideButton"));
        app.Wait(SideMenuControls::kCloseSeconds);  // the slide is over
    }
};

TEST_F(SideMenuTest, OpensFromTheHeaderWithItsAnimationAndHidesTheControl) {
    const int clicks = Clicks();
    ASSERT_TRUE(app.Click("MenuSideButton"));
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(IsShown(gm().OptionsButton)) << "the control hides while the menu is out";
    EXPECT_TRUE(Tweens::Has(gm().SideMenu.Get(), SideMenuControls::kOpenAnimation));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Opened(), 1);
    app.Wait(SideMenuControls::kCloseSeconds);
    EXPECT_TRUE(app.Click("SideMenu/Drawer/DailyRewardsButton")) << "its rows take presses";
}

// Timed from the closing press: the hide is due at 0.35 s, and the press at 0.20 s asks for
// another at 0.55 s. The checks fall at 0.30 s (shown), 0.40 s (hidden) and 0.70 s, when the later
// hide has passed too.
TEST_F(SideMenuTest, ASecondPressDuringTheCloseStillHidesItAtTheFirstPressesTime) {
    OpenMenu();
    gm().btnSideMenu();  // closes
    EXPECT_TRUE(Tweens::Has(gm().SideMenu.Get(), SideMenuControls::kCloseAnimation));
    EXPECT_FALSE(Tweens::Has(gm().SideMenu.Get(), SideMenuControls::kOpenAnimation));
    app.Wait(0.2f);
    ASSERT_TRUE(MenuShown()) << "still closing";
    gm().btnSideMenu();  // the second press while it closes
    app.Wait(0.1f);
    EXPECT_TRUE(MenuShown()) << "0.30 s after the first press";
    app.Wait(0.1f);
    EXPECT_FALSE(MenuShown()) << "0.40 s after the first press: hidden";
    EXPECT_TRUE(IsShown(gm().OptionsButton));
    EXPECT_EQ(Opened(), 3) << "every press is reported";
    app.Wait(0.3f);
    EXPECT_FALSE(MenuShown()) << "the second hide changes nothing";
}

// From the closing press: hidden at 0.35 s, reopened at 0.40 s, with a hide still due at 0.55 s.
// The last check is at 0.80 s, so a hide left pending would have closed the reopened menu by then.
TEST_F(SideMenuTest, OpeningAgainCancelsTheHidesStillDue) {
    OpenMenu();
    gm().btnSideMenu();
    app.Wait(0.2f);
    gm().btnSideMenu();  // a second hide, due 0.55 s after the first press
    app.Wait(0.2f);
    ASSERT_FALSE(MenuShown());
    gm().btnSideMenu();  // opens again before the second hide is due
    app.Wait(0.4f);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(IsShown(gm().OptionsButton));
}

TEST_F(SideMenuTest, TheSettingsControlClosesItTheSameWay) {
    OpenMenu();
    gm().btnSettings();
    EXPECT_TRUE(MenuShown());
    // The extra 0.05 s, three frames at 60 a second, puts the check clearly past the moment of the
    // hide.
    app.Wait(SideMenuControls::kCloseSeconds + 0.05f);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(IsShown(gm().OptionsButton)) << "the menu control is back";
}

TEST_F(SideMenuTest, HelpOpensAboveItOnItsFirstPageAndBackClosesHelpFirst) {
    // Help left on its third page the last time.
    gm().btnHelp();
    app.Wait(0.1f);
    gm().HelpScroller->JumpToPage(2);
    // The same handler closes help when it is open, which is why the count below is 1 after two
    // calls.
    gm().btnHelp();
    ASSERT_EQ(app.Analytics().Count("How_To_Play_Opened"), 1);

    OpenMenu();
    ASSERT_TRUE(app.Click("SideHelpButton"));
    ASSERT_TRUE(IsShown(gm().HelpPanel));
    EXPECT_EQ(app.Analytics().Count("How_To_Play_Opened"), 2);
    EXPECT_EQ(gm().HelpScroller->CurrentPage(), 2) << "the jump waits for the layout";
    app.Wait(0.1f);
    EXPECT_EQ(gm().HelpScroller->CurrentPage(), 0);
    app.Key(Key::Escape);
    app.Frames(2);
    EXPECT_FALSE(IsShown(gm().HelpPanel));
    EXPECT_TRUE(MenuShown()) << "the side menu was under help";
    EXPECT_EQ(app.Analytics().Count("How_To_Play_Opened"), 2) << "closing sends nothing";
    app.Key(Key::Escape);
    app.Wait(SideMenuControls::kCloseSeconds + 0.05f);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(app.GetEngine().QuitRequested());
}

TEST_F(SideMenuTest, TheNameIsStoredBySaveAndComesBackAtTheNextStart) {
    OpenMenu();
    ASSERT_TRUE(app.Click("UsernameField"));
    app.Type("Mira B");
    ASSERT_TRUE(app.Click("SaveNameButton"));
    EXPECT_EQ(app.Prefs().GetString("Username"), "Mira B");
    EXPECT_EQ(app.LastToast(), "Name saved");
    // The stored preferences outlive the relaunch; `gm()` is asked again afterwards, so the field
    // read is the new screen's.
    menu.Relaunch();
    EXPECT_EQ(gm()._username->text(), "Mira B");
}

TEST_F(SideMenuTest, FeedbackOpensAMailWithTheEscapedSubjectAndTheDeviceUnderThreeLines) {
    OpenMenu();
    const int clicks = Clicks();
    ASSERT_TRUE(app.Click("FeedbackButton"));
    EXPECT_EQ(Clicks(), clicks + 1);
    const DeviceInfo& device = *Services::Current().deviceInfo;
    const std::string body =
        gm().MyEscapeURL("\n\n\nSent From,\n" + device.DeviceName() + "\n" + device.DeviceModel());
    ASSERT_FALSE(app.Desktop().urlOpener.Requests().empty());
    const auto& asked = app.Desktop().urlOpener.Requests().back();
    EXPECT_EQ(asked.url, "mailto:feedback@tilvane.app?subject=Tilvane%20Feedback&body=" + body);
    // The expected body comes from MyEscapeURL itself, so its start is also checked against a
    // literal; `rfind` from position 0 matches only at the very beginning.
    EXPECT_EQ(body.rfind("%0A%0A%0ASent%20From%2C%0A", 0), 0u) << body;
    EXPECT_TRUE(asked.accepted) << "the desktop opener takes the mail it is given";
}

TEST_F(SideMenuTest, OpenUrlClicksOpensAndHidesTheUpdatePrompt) {
    GameObject* prompt = Ui::Object(gm().MainMenu.Get(), "UpdateGamePanel")->gameObject();
    // OpenUrl hides whatever this field holds, so the prompt is set here before the call.
    gm().UpdateGamePanel = prompt;
    const int clicks = Clicks();
    gm().OpenUrl("https://example.com/tilvane");
    EXPECT_FALSE(prompt->ActiveSelf());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(app.Desktop().urlOpener.Requests().back().url, "https://example.com/tilvane");
}

TEST_F(SideMenuTest, ExitQuits) {
    OpenMenu();
    ASSERT_TRUE(app.Click("ExitButton"));
    EXPECT_TRUE(app.GetEngine().QuitRequested());
}

// A typed plus must leave as %2B and a space as %20, or the two could be confused when decoded.
// Other characters go byte by byte: the accented letter is two bytes in UTF-8, C3 A9, and becomes
// %C3%A9.
TEST_F(SideMenuTest, MyEscapeUrlWritesSpacesAsPercent20AndKeepsAnEscapedPlus) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Tilvane Feedback", "Tilvane%20Feedback"},
        {"a+b c", "a%2Bb%20c"},
        {"\n\n\nSent From,\n", "%0A%0A%0ASent%20From%2C%0A"},
        {"Pixel 8 \xC3\xA9", "Pixel%208%20%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gm().MyEscapeURL(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace tv
