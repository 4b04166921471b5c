// The menu, the settings and a board in every shipped language, compared with reviewed
// pictures: a change in shaping (kerning, joined Arabic letters, right-to-left order, the
// fallback face), in a table or in the layout of these screens shows as a difference.
// The pictures are tests/engine/refs/l10n-<screen>-<language>.png, at 360 x 640 to stay small.
// After an intended change of look, regenerate them and look at every one before committing:
//     TILVANE_UPDATE_REFS=1 build/debug-asan/tests/tilvane_tests --gtest_filter='LocalizedScreens*'
// (scripts/update-l10n-refs builds the tests and does the same).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"
#include "shell/Languages.h"
#include "support/ReferencePicture.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

constexpr int kTolerance = 6;  // per channel: rounding, not a changed glyph

TestApp::Options Small() {
    TestApp::Options options;
    options.width = 360;
    options.height = 640;
    options.now = "2027-01-03";  // the calendar and daily picture do not move the pictures
    return options;
}

TEST(LocalizedScreensTest, MenuSettingsAndBoardMatchTheReviewedPictures) {
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    for (const Languages::Language& language : Languages::All()) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        TestApp app(Small());
        app.Prefs().SetString(Languages::kPrefKey, code);
        app.Load(GameScreen::kName);
        app.Wait(1);
        EXPECT_TRUE(test::MatchesReference(app.Screenshot(), "l10n-menu-" + code, kTolerance));

        ASSERT_TRUE(app.Click("MenuSettingsButton"));
        app.Wait(1);
        EXPECT_TRUE(test::MatchesReference(app.Screenshot(), "l10n-settings-" + code, kTolerance));
        ASSERT_TRUE(app.Click("SettingsPanel/Card/CloseButton"));
        app.Wait(1);

        // The first board opened shows how to play; its first page is part of the picture.
        ASSERT_TRUE(app.Click("Level1"));
        app.Wait(2);
        EXPECT_TRUE(test::MatchesReference(app.Screenshot(), "l10n-board-" + code, kTolerance));
    }
}

}  // namespace
}  // namespace tv
