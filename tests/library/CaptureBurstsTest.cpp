// Fill bursts still flying when a capture reads the screen: leaving a level within half a
// second of a fill keeps them out of the file, and only out of the frame that is read.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/world/ParticleBurst.h"
#include "library/ThumbnailFixture.h"

namespace tv::test {
namespace {

class CaptureBursts : public ThumbnailFixture {
protected:
    // Fills `count` cells as taps do, each with its burst.
    void FillWithBursts(int count) {
        for (const Ref<Pixel>& ref : Game::Instance->Pixels)
            if (Pixel* p = ref.Get(); p && count > 0 && !p->IsFilledIn()) {
                p->Fill();
                p->ShowFX();
                --count;
            }
    }
    // Bursts flying and drawn.
    int LiveBursts() {
        int n = 0;
        for (GameObject* fx : app.GetWorld().FindAllWithTag("ColorBlast"))
            if (auto* burst = fx->GetComponentInChildren<ParticleBurst>())
                n += burst->IsPlaying() && !burst->Hidden();
        return n;
    }
    static int Differing(const Bitmap& a, const Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
        return n;
    }
};

TEST_F(CaptureBursts, LeavingRightAfterFillsCapturesTheBoardAsItIsOnceTheyAreGone) {
    Open("Level1");
    BuildMenu();
    FillWithBursts(30);
    app.Frames(3);
    const int flying = LiveBursts();
    ASSERT_GT(flying, 10) << "the bursts are flying when the player leaves";
    gm().callBackButton();
    app.Frames(4);  // the capture's settle, its drawn frame and the read-back
    EXPECT_EQ(LiveBursts(), flying) << "they fly on after the captured frame";
    app.Wait(kLeaveSeconds);
    WaitForTheCapture();
    const Bitmap quick = ReadPng("Level1.png");
    ASSERT_FALSE(quick.Empty());

    // The same cells, restored, left when nothing flies any more.
    Reopen("Level1");
    app.Wait(1);
    ASSERT_EQ(LiveBursts(), 0);
    LeaveAndWait();
    const Bitmap settled = ReadPng("Level1.png");
    EXPECT_EQ(Differing(quick, settled), 0);
}

}  // namespace
}  // namespace tv::test
