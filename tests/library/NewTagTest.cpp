// The "NEW" mark of a downloaded level goes once the level is played: left in progress or
// finished, no tile of it says new any more, in any list.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "library/LevelButtonView.h"
#include "library/LevelFlow.h"
#include "library/MenuScreen.h"
#include "library/ServerLevelButtons.h"
#include "support/BoardPlay.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// Columns 0 to 3 are red and 4 to 7 blue, which gives 32 pixels of each colour.
Bitmap TwoColours() {
    Bitmap b(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b.SetPixel(x, y, x < 4 ? Rgba8{220, 60, 60, 255} : Rgba8{60, 160, 220, 255});
    return b;
}

// False for a missing button or tag too, so the test makes sure beforehand that the tag was there.
bool SaysNew(GameObject* button) {
    GameObject* tag = button ? button->FindChild(LevelButtonView::kNewTag) : nullptr;
    return tag && tag->ActiveSelf();
}

// Each pass builds its own app and menu, so the finished run does not see what the unfinished one
// stored.
TEST(NewTagTest, APlayedDownloadedLevelIsNewNowhere) {
    for (bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finished" : "left in progress");
        TestApp app;
        MenuScreen menu(app);
        GameManager& gm = menu.gm();
        ServerLevelButtons::Make({"ServerLevel9", "Sweets"}, TwoColours(), true);
        // Kept across the whole run: the screen is not loaded again, so this same button must lose
        // its tag in place.
        GameObject* all = gm.LevelButtonContainer->FindChild("ServerLevel9");
        ASSERT_TRUE(SaysNew(all)) << "a level never started is new";
        ASSERT_NE(gm.NewLevelsContainer->FindChild("ServerLevel9"), nullptr);

        gm.Flow().Open({"ServerLevel9", TwoColours()});
        app.Wait(MenuScreen::kOpenSeconds);
        ASSERT_EQ(gm.imgName, "ServerLevel9");
        if (finish) {
            test::FillCells(app);
        } else {
            // Five of the 64 pixels' worth of board is enough to leave it in progress; leaving is
            // what starts the capture here, while the finished run stays on its board.
            test::FillCells(app, 5);
            gm.callBackButton();
            app.Wait(0.7f);
        }
        // Both ways of ending lead to a capture, and the tags are read only after it is done.
        test::WaitForTheCapture(app);

        EXPECT_FALSE(SaysNew(all)) << "all levels";
        // Which lists hold a tile depends on how the level ended, so a list without one is passed
        // over. The copies are looked up only now, as playing can add or remove them.
        for (const ObjRef* list : {&gm.NewLevelsContainer, &gm.MyWorkContainer_InProgress,
                                   &gm.MyWorkContainer_Completed})
            if (GameObject* copy = (*list)->FindChild("ServerLevel9")) {
                EXPECT_FALSE(SaysNew(copy)) << (*list)->Name();
            }
    }
}

}  // namespace
}  // namespace tv
