// The engine runs on the platform services its config's factory builds: the factory gets the
// settled start-up state, its services fill the registry, the engine draws and dumps their
// toasts through ToastLog, a refusal stops the start, and without a factory the build's own
// backend serves.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/ui/ToastLayer.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/Services.h"

namespace tv {
namespace {

using test::ScratchDir;

// One object plays both sides: callers show toasts through Toasts, and the engine reads the same
// toasts back through ToastLog. The state is public so that FakeServices can count the listeners
// left at its end.
class FakeToasts : public Toasts, public ToastLog {
public:
    void Show(const std::string& text, Duration duration) override {
        // Recorded before any listener runs, so a listener that reads Recent() already finds this
        // toast at the back.
        recent.push_back({text, duration});
        // A listener must not unsubscribe itself from inside this call: erasing the current map
        // entry would invalidate the loop's iterator.
        for (auto& [id, listener] : listeners) listener(recent.back());
    }
    const std::deque<Shown>& Recent() const override { return recent; }
    int Subscribe(Listener listener) override {
        listeners.emplace(nextId, std::move(listener));
        // The id just stored is returned and the counter moves on: the first subscriber gets 1,
        // the next 2. Ids are not reused, so a stale Unsubscribe cannot remove a later listener.
        return nextId++;
    }
    void Unsubscribe(int id) override { listeners.erase(id); }

    std::deque<Shown> recent;
    std::map<int, Listener> listeners;
    int nextId = 1;
};

// What the fake saw, kept outside it: the engine owns the fake and destroys it.
struct Trace {
    ServiceContext context;
    // Compared by address only; it dangles once the engine has destroyed the fake.
    const Toasts* toasts = nullptr;
    bool destroyed = false;
    // Also 0 before the fake's destructor has run, so it means something only together with
    // destroyed.
    size_t listenersLeft = 0;
};

class FakeServices : public PlatformServices {
public:
    // The body runs after toasts_ is built, and the fake stays behind a unique_ptr, so this
    // address holds for its whole life.
    explicit FakeServices(Trace& trace) : trace_(trace) { trace_.toasts = &toasts_; }
    ~FakeServices() override {
        trace_.destroyed = true;
        // A destructor's body runs before its members are destroyed, so the map can still be read
        // here.
        trace_.listenersLeft = toasts_.listeners.size();
        // Leaves no pointer to the dying toasts_ in the shared registry, where a later test could
        // find it.
        Services::Current() = Services{};
    }
    void Install() override {
        // Starting from an empty registry keeps an earlier backend's services from lingering
        // beside the fake's toasts.
        Services::Current() = Services{};
        Services::Current().toasts = &toasts_;
    }
    ToastLog& ShownToasts() override { return toasts_; }
    void SetHapticsOutput(HapticsOutput) override {}

private:
    Trace& trace_;
    FakeToasts toasts_;
};

Engine::Config HeadlessConfig(const ScratchDir& data) {
    Engine::Config config;
    config.dataDir = data.Path();
    config.headless = true;
    config.assetRoot = TILVANE_ASSET_DIR;
    return config;
}

TEST(EngineServices, TheFactorysServicesAreInstalledAndTheirToastsDrawnAndDumped) {
    ScratchDir data;
    Trace trace;
    Engine::Config config = HeadlessConfig(data);
    config.galleryDir = "/nowhere/pictures";
    config.bucket = "https://bucket.example/levels";
    config.offline = true;
    config.denyPermissions = true;
    config.services = [&trace](const ServiceContext& context) {
        trace.context = context;
        return Result<std::unique_ptr<PlatformServices>>(std::make_unique<FakeServices>(trace));
    };
    {
        // The inner scope destroys the engine before the trace is read; trace and data are
        // declared outside it and so outlive it.
        auto engine = Engine::Create(config);
        ASSERT_TRUE(engine) << engine.error();
        EXPECT_EQ(trace.context.dataDir, data.Path());
        EXPECT_EQ(trace.context.assetRoot, TILVANE_ASSET_DIR);
        EXPECT_EQ(trace.context.galleryDir, "/nowhere/pictures");
        EXPECT_EQ(trace.context.bucket, "https://bucket.example/levels");
        EXPECT_TRUE(trace.context.offline);
        EXPECT_TRUE(trace.context.denyPermissions);
        EXPECT_TRUE(trace.context.headless);
        ASSERT_EQ(Services::Current().toasts, trace.toasts);

        Services::Current().toasts->Show("Saved", Toasts::Duration::Long);
        engine.value()->RunFrame();
        EXPECT_EQ(ToastLayer::In(engine.value()->GetWorld()).Shown(),
                  std::vector<std::string>{"Saved"});
        Automation automation(*engine.value());
        const std::string dump = automation.DumpTree();
        const std::string line = "# toast: text=\"Saved\" duration=\"long\"\n";
        // The sizes are unsigned: with a dump shorter than the line, the subtraction below would
        // wrap and substr would throw.
        ASSERT_GE(dump.size(), line.size());
        EXPECT_EQ(dump.substr(dump.size() - line.size()), line);
    }
    EXPECT_TRUE(trace.destroyed) << "the engine owns the services it was given";
    EXPECT_EQ(trace.listenersLeft, 0u) << "the engine's toast listener outlived it";
}

TEST(EngineServices, AFactorysRefusalStopsTheStartWithItsReason) {
    ScratchDir data;
    Engine::Config config = HeadlessConfig(data);
    config.services = [](const ServiceContext&) {
        return Result<std::unique_ptr<PlatformServices>>::Fail("bucket: no such place");
    };
    auto engine = Engine::Create(config);
    ASSERT_FALSE(engine);
    // Compared whole, so the factory's reason must arrive with nothing added around it.
    EXPECT_EQ(engine.error(), "bucket: no such place");
}

TEST(EngineServices, WithoutAFactoryTheBuildsOwnBackendServes) {
    ScratchDir data;
    auto engine = Engine::Create(HeadlessConfig(data));
    ASSERT_TRUE(engine) << engine.error();
    // The cast gives null for any other backend, and the assertion then stops the test before
    // desktop is dereferenced.
    auto* desktop = dynamic_cast<DesktopServices*>(&engine.value()->Platform());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(Services::Current().toasts, &desktop->toasts);
}

}  // namespace
}  // namespace tv
