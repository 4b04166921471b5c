// The how-to-play panel from the menu header: it opens on its first page, Next and Previous
// turn the pages with the dots following, Next on the last page and the close control shut
// it, and a second press of the help control closes it without an event.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"
#include "layout/panels/HowToPlayPanel.h"
#include "library/MenuScreen.h"
#include "shell/HowToPlayPages.h"

namespace tv::test {
namespace {

class HowToPlayPanelTest : public ::testing::Test {
protected:
    GameManager& gm() const { return menu.gm(); }
    int Page() const { return gm().HelpScroller->CurrentPage(); }
    HowToPlayPages& pages() const { return *gm().HelpPanel->GetComponent<HowToPlayPages>(); }
    int LitDot() const {
        int lit = -1, count = 0;
        for (size_t i = 0; i < pages().dots.size(); ++i)
            if (pages().dots[i]->color == pages().dotOn) lit = int(i), ++count;
        return count == 1 ? lit : -2;
    }
    void Press(const char* control) {
        ASSERT_TRUE(app.Click(control));
        app.Wait(0.5f);  // the page glide
    }

    TestApp app;
    MenuScreen menu{app};
};

TEST_F(HowToPlayPanelTest, NextAndPreviousTurnThePagesAndTheLastNextCloses) {
    Press("MenuHelpButton");
    ASSERT_TRUE(IsShown(gm().HelpPanel));
    EXPECT_EQ(app.Analytics().Count("How_To_Play_Opened"), 1);
    EXPECT_TRUE(app.Analytics().Contains("How_To_Play_Opened", "Clicked"));
    EXPECT_EQ(gm().HelpScroller->PageCount(), HowToPlayPanel::kPages);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(LitDot(), 0);
    EXPECT_FALSE(IsShown(pages().PreviousButton)) << "nothing before the first page";

    for (int page = 1; page < HowToPlayPanel::kPages; ++page) {
        Press("NextButton");
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(LitDot(), page);
    }
    EXPECT_EQ(pages().NextLabel->text, pages().lastText);
    Press("PreviousButton");
    EXPECT_EQ(Page(), HowToPlayPanel::kPages - 2);
    EXPECT_EQ(pages().NextLabel->text, pages().nextText);
    Press("NextButton");
    Press("NextButton");
    EXPECT_FALSE(IsShown(gm().HelpPanel)) << "Next on the last page closes";

    // Opened again, it starts over on the first page.
    Press("MenuHelpButton");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(LitDot(), 0);
    EXPECT_EQ(app.Analytics().Count("How_To_Play_Opened"), 2);
}

TEST_F(HowToPlayPanelTest, TheCloseControlOrASecondPressClosesWithoutAnEvent) {
    Press("MenuHelpButton");
    Press("CloseButton");
    EXPECT_FALSE(IsShown(gm().HelpPanel));
    Press("MenuHelpButton");
    gm().btnHelp();
    EXPECT_FALSE(IsShown(gm().HelpPanel));
    EXPECT_EQ(app.Analytics().Count("How_To_Play_Opened"), 2) << "closing sends nothing";
}

TEST_F(HowToPlayPanelTest, OpeningHelpClosesTheSettingsPanel) {
    SetShown(gm().SettingsPanel, true);
    gm().btnHelp();
    EXPECT_FALSE(IsShown(gm().SettingsPanel));
    EXPECT_TRUE(IsShown(gm().HelpPanel));
}

}  // namespace
}  // namespace tv::test
