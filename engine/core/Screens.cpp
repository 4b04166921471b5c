/*
 * Keeps the registered builders and at most one requested load, and swaps one screen's objects for
 * another's. Load and LoadAsync only record a request, a later one replacing an earlier.
 * RunPendingLoad then counts down the delay, waits for pending work and passes the name to
 * LoadNow, which tears down and builds.
 */
#include "engine/core/Screens.h"

#include <chrono>
#include <optional>

#include "engine/core/PendingWork.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace tv {
namespace {

struct ScreenState {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Screens::Builder, std::less<>> builders;
    std::string current;
    std::string pending;
    int pendingDelay = 0;  // frames to wait before loading (async loads wait one)
    std::shared_ptr<AsyncLoad> pendingAsync;
    std::function<void()> beforeUnload;
    // When the pending load first waited for pending work.
    std::optional<std::chrono::steady_clock::time_point> heldSince;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

void Screens::Register(std::string_view name, Builder builder) {
    S().builders[std::string(name)] = std::move(builder);
}

bool Screens::Exists(std::string_view name) {
    return S().builders.count(name) > 0;
}

void Screens::Load(std::string_view name) {
    S().pending = name;
    S().pendingDelay = 0;
    S().pendingAsync.reset();
}

std::shared_ptr<AsyncLoad> Screens::LoadAsync(std::string_view name) {
    S().pending = name;
    S().pendingDelay = 1;
    S().pendingAsync = std::make_shared<AsyncLoad>();
    return S().pendingAsync;
}

const std::string& Screens::CurrentName() {
    return S().current;
}

void Screens::SetBeforeUnload(std::function<void()> fn) {
    S().beforeUnload = std::move(fn);
}

bool Screens::LoadPending() {
    return !S().pending.empty();
}

bool Screens::RunPendingLoad(World& world) {
    ScreenState& s = S();
    if (s.pending.empty()) return false;
    if (s.pendingDelay > 0) {
        // LoadAsync sets 1: the first call lowers it to 0 and returns, the second goes on to load.
        --s.pendingDelay;
        if (s.pendingAsync) s.pendingAsync->progress = 0.5f;
        return false;
    }
    // The old screen's objects go with the load, and with them work they have not finished.
    if (PendingWork::Any()) {
        // Set once and kept across frames, so the wait is measured from its start instead of
        // beginning anew each frame.
        if (!s.heldSince) s.heldSince = std::chrono::steady_clock::now();
        if (PendingWork::KeepWaiting(*s.heldSince)) return false;
        Log::Warning("Loading " + s.pending + " with work of the old screen unfinished");
    }
    s.heldSince.reset();
    // The request is taken out before building, so a Load made by the builder stays queued for a
    // later call.
    std::string name = std::move(s.pending);
    s.pending.clear();
    auto async = std::move(s.pendingAsync);
    bool ok = LoadNow(world, name);
    if (async) {
        async->progress = 1;
        async->done = true;
    }
    return ok;
}

bool Screens::LoadNow(World& world, std::string_view name) {
    ScreenState& s = S();
    // Looked up before anything is torn down: an unknown name leaves the current screen as it was.
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Screen not found: " + std::string(name));
        return false;
    }
    // Runs while the old objects exist and CurrentName() still gives the old screen.
    if (s.beforeUnload) s.beforeUnload();
    world.DestroyScreenObjects();
    s.current = name;
    world.BeginBatch();
    it->second(world);
    world.EndBatch();
    return true;
}

// Builders stay registered; pendingDelay can stay too, as each request sets it.
void Screens::Reset() {
    ScreenState& s = S();
    s.current.clear();
    s.pending.clear();
    s.pendingAsync.reset();
    s.beforeUnload = nullptr;
    s.heldSince.reset();
}

}  // namespace tv
