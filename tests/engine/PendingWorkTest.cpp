// Work a quit or a screen load must not cut short: the engine's finish runs frames until it is
// done, a requested load waits for it, and work that never ends holds neither for long.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Screens.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Holds pending work from its start for `framesLeft` of its updates (forever with a negative
// count); with `holds` off a new one does no work.
class SlowWork : public BehaviourT<SlowWork> {
public:
    static inline int framesLeft = 0;
    static inline int updates = 0;
    static inline bool holds = true;
    std::optional<PendingWork::Hold> hold;  // a copy holds nothing of its own
    SlowWork() = default;
    SlowWork(const SlowWork& o) : BehaviourT<SlowWork>(o) {}
    void Start() override {
        if (holds) hold.emplace();
    }
    void Update() override {
        ++updates;
        if (framesLeft > 0 && --framesLeft == 0) hold.reset();
    }
};

void Build(TestApp& app) {
    SlowWork::updates = 0;
    SlowWork::holds = true;
    app.Build([](World& world) { world.Create("Work")->AddComponent<SlowWork>(); });
    app.Frames(1);  // started: the work is pending
    ASSERT_TRUE(PendingWork::Any());
}

TEST(PendingWorkTest, FinishingRunsFramesUntilTheWorkIsDone) {
    TestApp app;
    SlowWork::framesLeft = 6;
    Build(app);
    app.GetEngine().Quit(0);
    app.GetEngine().FinishPendingWork();
    EXPECT_FALSE(PendingWork::Any());
    EXPECT_EQ(SlowWork::updates, 6) << "and not a frame more";
    app.GetEngine().FinishPendingWork();
    EXPECT_EQ(SlowWork::updates, 6) << "nothing pending: no frame at all";
}

TEST(PendingWorkTest, AScreenLoadWaitsForTheOldScreensWork) {
    TestApp app;
    SlowWork::framesLeft = 4;
    Build(app);
    SlowWork::holds = false;  // the screen loaded next has nothing to do
    Screens::Load(TestApp::kTestScreen);
    app.Frames(2);
    EXPECT_TRUE(Screens::LoadPending()) << "the work is still going";
    app.Frames(3);
    EXPECT_FALSE(Screens::LoadPending()) << "loaded in the frame the work ended";
    EXPECT_FALSE(PendingWork::Any());
}

TEST(PendingWorkTest, WorkThatNeverEndsHoldsTheFinishAndTheLoadOnlyForAWhile) {
    TestApp app;
    SlowWork::framesLeft = -1;
    Build(app);
    app.GetEngine().FinishPendingWork();  // returns: the test would hang otherwise
    EXPECT_TRUE(PendingWork::Any());
    SlowWork::holds = false;
    Screens::Load(TestApp::kTestScreen);
    for (int frame = 0; frame < 1000000 && Screens::LoadPending(); ++frame) app.Frames(1);
    EXPECT_FALSE(Screens::LoadPending()) << "loaded after the wait";
    EXPECT_FALSE(PendingWork::Any()) << "the old screen's work went with it";
}

}  // namespace
}  // namespace tv
