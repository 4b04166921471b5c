#pragma once
// Screens are built by code (layout/): a builder makes the screen's objects. Loading a screen
// destroys every object not kept on load and builds the new one; the new objects' hooks run
// as on a first launch. Loads happen at one point of the frame (after deferred destruction).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tv {

class World;

struct AsyncLoad {
    bool done = false;
    float progress = 0;
};

class Screens {
public:
    using Builder = std::function<void(World&)>;

    static void Register(std::string_view name, Builder builder);
    static bool Exists(std::string_view name);

    // Loads at the end of this frame.
    static void Load(std::string_view name);
    // Loads at the end of the next frame; done is set once the screen exists.
    static std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name);
    static const std::string& CurrentName();

    // Called before objects of the old screen go (the engine commits the store here).
    static void SetBeforeUnload(std::function<void()> fn);

    // A load was asked for and has not happened yet.
    static bool LoadPending();
    // Frame loop: performs a requested load. Returns true when a screen was built. While work
    // of the old screen is pending (PendingWork: a thumbnail just asked for) the load waits for
    // it, a second at most.
    static bool RunPendingLoad(World& world);
    // Builds a screen now (start-up and tests).
    static bool LoadNow(World& world, std::string_view name);
    static void Reset();
};

}  // namespace tv
