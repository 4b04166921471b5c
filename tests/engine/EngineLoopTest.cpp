// The engine's frame loop around the object model: the store commit at the end of every
// frame and at once on focus loss, pause and screen reload; time standing still while the app
// is unfocused or in the background; quitting; main-thread continuations; captures after drawing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "platform/MainThreadQueue.h"
#include "platform/Prefs.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

std::vector<std::string> g_events;

// What a file reader (the next launch) would find in the store file right now.
int CommittedInt(TestApp& app, const std::string& key) {
    PreferenceStore reader;
    EXPECT_TRUE(reader.Open(app.DataFile(PreferenceStore::kFileName)));
    return reader.GetInt(key);
}

class FrameWriter : public BehaviourT<FrameWriter> {
public:
    void Update() override {
        Prefs::SetInt("Frame", int(Time::FrameCount()));
        g_events.push_back("Update");
    }
    void OnApplicationFocus(bool focused) override {
        g_events.push_back(focused ? "focus" : "unfocus");
    }
    void OnApplicationPause(bool paused) override {
        g_events.push_back(paused ? "pause" : "resume");
    }
};

class Sleeper : public BehaviourT<Sleeper> {
public:
    bool woke = false;
    void Start() override { StartCoroutine(Sleep()); }
    Task Sleep() {
        co_await Wait(0.5f);
        woke = true;
    }
};

class EngineLoopTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    FrameWriter* writer = nullptr;
    Sleeper* sleeper = nullptr;
    void BuildProbe(TestApp& app) {
        app.Build([this](World& w) {
            GameObject* o = w.Create("Probe");
            writer = o->AddComponent<FrameWriter>();
            sleeper = o->AddComponent<Sleeper>();
        });
    }
};

TEST_F(EngineLoopTest, EveryFramesWritesReachTheFileAtTheEndOfThatFrame) {
    TestApp app;
    BuildProbe(app);
    app.Frames(3);
    EXPECT_EQ(app.Prefs().PendingCount(), 0u);
    EXPECT_EQ(CommittedInt(app, "Frame"), 3);
    EXPECT_EQ(Engine::Instance(), &app.GetEngine());
}

// Losing focus and going to the background behave alike: both stop scaled time, tell every
// behaviour, and write the store to disk at once (the app may be killed next).
struct Interruption {
    const char* name;
    std::function<void(Engine&, bool)> set;  // true: interrupted
    const char* off;
    const char* on;
};

void PrintTo(const Interruption& it, std::ostream* out) {
    *out << it.name;
}

class EngineInterruptionTest : public EngineLoopTest,
                               public ::testing::WithParamInterface<Interruption> {};

TEST_P(EngineInterruptionTest, StopsScaledTimeCommitsAndRestoresTheGamesScale) {
    const Interruption& it = GetParam();
    TestApp app;
    BuildProbe(app);
    app.Frames(1);
    Time::SetTimeScale(0.5f);          // the game's own choice must come back afterwards
    app.Prefs().SetInt("Unsaved", 7);  // written outside a frame: still pending

    it.set(app.GetEngine(), true);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(CommittedInt(app, "Unsaved"), 7) << "committed at once, not at the frame's end";
    EXPECT_EQ(g_events.back(), it.off);

    app.Frames(120);  // two seconds of frames, none of them scaled
    EXPECT_FALSE(sleeper->woke);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);

    it.set(app.GetEngine(), false);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(g_events.back(), it.on);
    app.Frames(61);  // 0.5 s at half speed
    EXPECT_TRUE(sleeper->woke);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EngineInterruptionTest,
    ::testing::Values(
        Interruption{"Focus", [](Engine& e, bool lost) { e.SetFocus(!lost); }, "unfocus", "focus"},
        Interruption{"Pause", [](Engine& e, bool bg) { e.SetPaused(bg); }, "pause", "resume"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineLoopTest, FocusAndPauseTogetherResumeOnlyWhenBothAreBack) {
    TestApp app;
    BuildProbe(app);
    app.GetEngine().SetFocus(false);
    app.GetEngine().SetPaused(true);
    app.GetEngine().SetFocus(true);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "still in the background";
    app.GetEngine().SetPaused(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Writes a key and asks for another screen in the same frame; the old screen's objects are
// destroyed by the load, and by then the write must be on disk.
class ReloadChecker : public BehaviourT<ReloadChecker> {
public:
    std::function<int()> readFile;
    int* out = nullptr;
    void Update() override {
        Prefs::SetInt("BeforeReload", 42);
        Screens::Load("Second");
    }
    void OnDestroy() override {
        if (out) *out = readFile();
    }
};

TEST_F(EngineLoopTest, AScreenReloadCommitsBeforeTheOldScreenGoes) {
    TestApp app;
    int seen = -1;
    Screens::Register("Second", [](World& w) { w.Create("SecondScreen"); });
    app.Build([&](World& w) {
        auto* c = w.Create("Checker")->AddComponent<ReloadChecker>();
        c->out = &seen;
        c->readFile = [&app] { return CommittedInt(app, "BeforeReload"); };
    });
    app.Frames(1);
    EXPECT_EQ(seen, 42);
    EXPECT_NE(app.Find("SecondScreen"), nullptr);
}

class Quitter : public BehaviourT<Quitter> {
public:
    void Update() override {
        if (Time::FrameCount() == 5) Engine::Instance()->Quit(3);
    }
};

TEST_F(EngineLoopTest, QuitEndsTheLoopAfterTheCurrentFrameWithItsCode) {
    TestApp app;
    app.Build([](World& w) { w.Create("Q")->AddComponent<Quitter>(); });
    EXPECT_EQ(app.GetEngine().Run(), 3);
    EXPECT_EQ(Time::FrameCount(), 5u);
}

class OrderProbe : public BehaviourT<OrderProbe> {
public:
    void Update() override { g_events.push_back("Update"); }
};

TEST_F(EngineLoopTest, WorkerContinuationsRunAtTheStartOfTheNextFrame) {
    TestApp app;
    app.Build([](World& w) { w.Create("P")->AddComponent<OrderProbe>(); });
    app.Frames(1);
    g_events.clear();
    std::thread worker(
        [] { MainThreadQueue::Main().Post([] { g_events.push_back("continuation"); }); });
    worker.join();
    EXPECT_TRUE(g_events.empty()) << "nothing runs on the worker's thread";
    app.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"continuation", "Update"}));
}

TEST_F(EngineLoopTest, CapturesSeeTheFinishedFrame) {
    TestApp app({.width = 64, .height = 96});
    Bitmap shot = app.Screenshot();
    ASSERT_EQ(shot.Width(), 64);
    ASSERT_EQ(shot.Height(), 96);
    Rgba8 centre = shot.GetPixel(32, 48);
    EXPECT_EQ(centre.a, 255) << "an empty screen shows the background colour, opaque";
}

}  // namespace
}  // namespace tv
