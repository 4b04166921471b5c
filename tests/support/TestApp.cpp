/*
 * Starts a headless engine on temporary folders and drives it for a test through Automation. Setup
 * problems throw from the constructor, while later ones, such as an unknown screen or a failed
 * click, are recorded as gtest failures and let the test run on. The destructor checks the
 * engine's frame counters before it takes anything down.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/automation/ObjectQuery.h"
#include "engine/core/Screens.h"
#include "platform/ImageCodec.h"
#include "platform/desktop/DesktopBackend.h"

namespace tv::test {

TestApp::TestApp() : TestApp(Options{}) {}

// If this throws, the destructor does not run, so the destructor can rely on `engine_` being set.
TestApp::TestApp(const Options& options) {
    if (dir_.Path().empty() || gallery_.Path().empty() || bucket_.Path().empty())
        throw std::runtime_error("TestApp: no temporary directory");
    Engine::Config config;
    config.dataDir = dir_.Path();
    config.width = options.width;
    config.height = options.height;
    config.headless = true;
    config.fixedDt = options.fixedDt;
    config.now = options.now;
    config.assetRoot = TILVANE_ASSET_DIR;
    config.galleryDir = gallery_.Path();  // never the user's own Pictures folder
    config.bucket = bucket_.Path();
    // Every frame is drawn and compared, so a change the engine was not told about fails the
    // test instead of freezing the screen.
    config.checkRedraw = options.checkRedraw;
    config.services = DesktopBackend::Factory();
    // Tests press F to fill a board, as scripts do with --debug-keys.
    config.debugKeys = true;
    config.camera = options.camera;
    auto engine = Engine::Create(config);
    if (!engine) throw std::runtime_error("TestApp: engine did not start: " + engine.error());
    engine_ = std::move(engine.value());
    // Borrowed from the engine, so it must not be used once `engine_` is reset.
    desktop_ = dynamic_cast<DesktopServices*>(&engine_->Platform());
    if (!desktop_) throw std::runtime_error("TestApp: the engine runs without desktop services");
    drive_ = std::make_unique<Automation>(*engine_);
    // The callback reads `desktop_` through `this` at the time of the call, so it needs this
    // object to stay at its address.
    drive_->SetPermissionAnswer(
        [this](Permissions::State state) { desktop_->permissions.AnswerNext(state); });
}

TestApp::~TestApp() {
    // EXPECT rather than ASSERT: both counters get reported and the teardown below still runs.
    EXPECT_EQ(engine_->Frames().redrawFaults, 0u)
        << "frames changed without being marked dirty (see the log for which)";
    EXPECT_EQ(engine_->Frames().layoutFaults, 0u)
        << "layout passes moved things on frames nothing marked (see the log for which)";
    // Automation was built on a reference to the engine, so it goes first.
    drive_.reset();
    engine_.reset();  // commits the store and closes files before the directory goes
}

void TestApp::Load(std::string_view screen) {
    if (!Screens::LoadNow(GetWorld(), screen))
        ADD_FAILURE() << "TestApp: no screen named " << screen;
}

// Each call registers under the same name, then loads by that name like any other screen.
void TestApp::Build(std::function<void(World&)> builder) {
    Screens::Register(kTestScreen, std::move(builder));
    Load(kTestScreen);
}

// A failure is already recorded here, so callers may ignore the result unless they need to stop
// early.
bool TestApp::Click(std::string_view nameOrPath) {
    Status s = drive_->Click(nameOrPath);
    if (!s) ADD_FAILURE() << "TestApp::Click(" << nameOrPath << "): " << s.error();
    return s.ok();
}

// A failed capture gives an empty bitmap; a failed encoding still returns the picture.
Bitmap TestApp::Screenshot(const std::string& pngPath) {
    Result<FramePixels> frame = drive_->Capture();
    if (!frame) {
        ADD_FAILURE() << "TestApp::Screenshot: " << frame.error();
        return {};
    }
    Bitmap image(frame->width, frame->height, std::move(frame->rgba));
    if (!pngPath.empty()) {
        auto png = EncodePng(image);
        if (!png) {
            ADD_FAILURE() << "TestApp::Screenshot: " << png.error();
        } else {
            ScratchDir::Write(pngPath, std::string(png->begin(), png->end()));
        }
    }
    return image;
}

// Gives the first match, or null without recording a failure, so a test can also assert absence.
GameObject* TestApp::Find(std::string_view nameOrPath) const {
    auto found = ObjectQuery::FindAll(engine_->GetWorld(), nameOrPath, false);
    return found.empty() ? nullptr : found.front();
}

}  // namespace tv::test
