#pragma once
// TestApp: the real engine, headless, for GoogleTest tests. Each TestApp gets a fresh data
// directory and a fresh gallery folder (both removed with it), every platform service in its
// desktop form (Desktop(); swap one for a fake with ScopedService), a 540 x 960 offscreen screen,
// the dummy audio driver, the real preference store and a fixed frame time of 1/60 s, so runs are
// repeatable. It offers the same actions as automation scripts; coordinates are screen pixels from
// the TOP-left, as in a screenshot.
//
//     TEST(Menu, PlayOpensTheBoard) {
//         tv::test::TestApp app;
//         app.Build([](tv::World& w) { BuildMyScreen(w); });  // or app.Load("Game")
//         EXPECT_TRUE(app.Click("PlayButton"));
//         app.Wait(0.5f);
//         EXPECT_EQ(app.Prefs().GetInt("Level1"), 5);
//         tv::Bitmap shot = app.Screenshot();
//     }
//
// Only one TestApp (one Engine) may live at a time. A failed start throws, which GoogleTest
// reports as a failure of the test. Actions that can fail (Click) add a test failure with the
// reason and return false.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/Analytics.h"
#include "platform/Bitmap.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopServices.h"

namespace tv::test {

class TestApp {
public:
    struct Options {
        int width = 540;
        int height = 960;
        float fixedDt = 1.0f / 60.0f;
        std::string now;  // pins the clock, e.g. "2025-03-10"
        // Draw every frame and fail the test when one changed without a dirty mark.
        bool checkRedraw = true;
        std::string camera;  // a picture camera (--camera): a picture file or folder
    };
    static constexpr const char* kTestScreen = "TestApp";

    TestApp();
    explicit TestApp(const Options& options);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // --- screens: builds now (as the program does at start-up); hooks run from the next frame
    void Load(std::string_view screen);
    void Build(std::function<void(World&)> builder);

    // --- the script's actions
    void Press(float x, float y) { drive_->Press({x, y}); }
    void Move(float x, float y) { drive_->Move({x, y}); }
    void Release(float x, float y) { drive_->Release({x, y}); }
    void Tap(float x, float y) { drive_->Tap({x, y}); }
    void Drag(float x1, float y1, float x2, float y2,
              float seconds = Automation::kDefaultGestureSeconds) {
        drive_->Drag({x1, y1}, {x2, y2}, seconds);
    }
    void Hold(float seconds) { drive_->Hold(seconds); }
    void Pinch(float cx, float cy, float fromDistance, float toDistance,
               float seconds = Automation::kDefaultGestureSeconds) {
        drive_->Pinch({cx, cy}, fromDistance, toDistance, seconds);
    }
    void Wheel(float notches) { drive_->Wheel(notches); }
    void Wheel(float notches, float x, float y) { drive_->Wheel(notches, {x, y}); }
    void Key(tv::Key key) { drive_->PressKey(key); }
    void Type(std::string_view text) { drive_->Type(text); }
    bool Click(std::string_view nameOrPath);
    void Wait(float seconds) { drive_->Wait(seconds); }
    void Frames(int count = 1) { drive_->Frames(count); }
    // The next frame as drawn; also written to `pngPath` when one is given.
    Bitmap Screenshot(const std::string& pngPath = "");
    std::string DumpTree() const { return drive_->DumpTree(); }

    // --- what the game wrote
    PreferenceStore& Prefs() { return engine_->Store(); }
    const AnalyticsCapture& Analytics() const { return drive_->Events(); }
    const std::string& DataDir() const { return dir_.Path(); }
    std::string DataFile(std::string_view name) const { return dir_.File(std::string(name)); }

    // --- the engine itself
    Engine& GetEngine() { return *engine_; }
    DesktopServices& Desktop() { return *desktop_; }
    // The text of the last toast shown, or empty.
    std::string LastToast() {
        const auto& recent = Desktop().toasts.Recent();
        return recent.empty() ? "" : recent.back().text;
    }
    const std::string& GalleryDir() const { return gallery_.Path(); }
    World& GetWorld() { return engine_->GetWorld(); }
    Automation& Drive() { return *drive_; }
    // The first shown object with this name or path ("Menu/Play"), or null.
    GameObject* Find(std::string_view nameOrPath) const;

private:
    ScratchDir dir_;
    ScratchDir gallery_;
    // An empty bucket of the test's own: the main screen's catalogue step finds nothing to
    // fetch, so no test depends on the bundled content unless it points the store there.
    ScratchDir bucket_;
    std::unique_ptr<Engine> engine_;
    DesktopServices* desktop_ = nullptr;  // the engine's platform services
    std::unique_ptr<Automation> drive_;
};

}  // namespace tv::test
