#pragma once
// The running program: owns the World, the renderer (a window, or an offscreen screen when
// headless) with the UI renderer, the audio, the preference store, the data directory and the
// platform services (built by the backend the program chose), binds them for game code (Prefs,
// DataDir, Assets, UiFonts, Analytics, the log file, Services) and runs the frame loop.
//
// One frame (see FrameSteps for the object side):
//   time -> SDL events into Input -> Input::BeginFrame -> UI events -> main-thread queue
//   -> Start hooks -> Update hooks -> sequences and delayed calls -> UI layout -> draw (world,
//   then UI, then screen read-back requests) -> end-of-frame sequences -> captures -> present
//   -> deferred destruction -> screen load -> the frame's store writes in one transaction.
// Focus loss and going to the background stop scaled time (time scale 0), tell every
// behaviour, and commit the store to disk at once. A screen reload and quitting commit too.
//
// One Engine lives at a time; Engine::Instance() finds it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSteps.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "platform/DataDirectory.h"
#include "platform/PreferenceStore.h"
#include "platform/Result.h"
#include "platform/services/PlatformServices.h"

namespace tv {

class AudioSystem;
class ControllerRumble;
class DrawBatcher;
class EventPump;
class FramePacer;
class RenderDevice;
class UiRenderer;

// The pixels of a drawn frame: RGBA, top row first.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class Engine {
public:
    struct Config {
        std::string dataDir;  // empty: DataDirectory::DefaultLocation()
        // Window size in window units (a high-DPI screen gives more pixels), or the headless
        // screen in pixels.
        int width = 540, height = 960;
        // No window: software rendering offscreen, the dummy audio driver, fixed frame time.
        bool headless = false;
        // Seconds every frame counts as. 0: the measured time (headless: 1/60).
        float fixedDt = 0;
        // Pins the clock: "2025-03-10", "2025-03-10 08:30" or "2025-03-10 08:30:00".
        std::string now;
        // Folder with fonts/, sounds/, levels/; empty: "assets" next to the program.
        std::string assetRoot;
        // Where the gallery saves pictures (an album is a subfolder); empty: the backend's own
        // place (the desktop: the user's Pictures folder, or "Pictures" beside the data
        // directory without a home folder).
        std::string galleryDir;
        // The cloud bucket downloads come from (a folder, file://, http:// or https://);
        // empty: the build's default, the bundled content in the asset folder.
        std::string bucket;
        // No network for the game: reachability says no and every download fails.
        bool offline = false;
        // Draws every frame, and logs an error for each frame that was not marked dirty (see
        // Redraw.h) yet looks different from the frame before: a forgotten mark would freeze
        // the screen. Tests switch it on; TILVANE_CHECK_REDRAW=1 does in any build.
        bool checkRedraw = false;
        // The storage permissions answer denied, as on a phone whose player refused them.
        bool denyPermissions = false;
        // A picture camera instead of the machine's cameras: a picture file, or a folder with
        // one camera per picture (--camera).
        std::string camera;
        // Keys for scripts and tests only (F fills the whole board); off for players.
        bool debugKeys = false;
        // Builds the platform services from the settled start-up state; empty: the backend the
        // build links (DefaultPlatformServices()).
        PlatformServices::Factory services;
        // With a window, called after every frame in place of the engine's own pacing: a host
        // that paces the frames itself (a browser, whose animation frames call RunFrame) takes
        // its step here. Empty: the engine waits for the display as usual.
        std::function<void()> hostFrameEnd;
    };

    static constexpr const char* kLogFile = "tilvane.log";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    // Fails (with a reason) when the data directory, the renderer or the clock setting cannot
    // be used. Audio and the store file are optional: their failures are logged and the game
    // runs without sound or with an in-memory store.
    static Result<std::unique_ptr<Engine>> Create(const Config& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or null.
    static Engine* Instance() { return instance_; }

    World& GetWorld() { return world_; }
    RenderDevice& Device() { return *device_; }
    AudioSystem& Audio() { return *audio_; }
    PreferenceStore& Store() { return store_; }
    const DataDirectory& Data() const { return *dataDir_; }
    // The platform services, installed in Services::Current() for the engine's whole life.
    PlatformServices& Platform() { return *services_; }
    const Config& GetConfig() const { return config_; }
    const std::string& AssetRoot() const { return config_.assetRoot; }
    bool IsHeadless() const { return config_.headless; }
    // Seconds a frame lasts: the fixed step, or one refresh of the display.
    float NominalFrameTime() const;

    // Runs frames until Quit() or the window closes; returns the exit code.
    int Run();
    // One frame. Automation and tests drive the engine with this. With a window it ends at the
    // display's pace (a frame that drew nothing waits for the next refresh or an event).
    void RunFrame();
    // Ends the loop after the current frame ("quit the app"). The first code asked for wins.
    void Quit(int exitCode = 0);
    // Before the program ends: runs frames while work the player would lose is pending (a
    // thumbnail asked for by leaving a level, see PendingWork), for at most a second of real
    // time, with the game's time running even if the app was sent away. Run() does this
    // itself; whoever ends a program that drove the engine frame by frame (a script) calls it.
    void FinishPendingWork();
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exitCode_; }

    // Focus and background state as the platform reports them; tests call them directly.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }

    // Runs fn once in the next frame, after everything is drawn and before it is shown: the
    // device's screen then holds the finished frame (screenshots).
    void OnNextCapture(std::function<void(RenderDevice&)> fn);
    // Reads the screen of the frame being finished; only meaningful inside OnNextCapture.
    FramePixels ReadScreen();
    // Headless only: changes the offscreen screen's size.
    Status ResizeHeadless(int width, int height);

    // Frames are drawn and presented only when something changed or a read-back asks for the
    // picture; the others run every step but the drawing.
    struct FrameCounts {
        // Frames that had to be drawn (something changed, or a read-back) and the others; with
        // checkRedraw the others are drawn too, only to be compared.
        std::uint64_t drawn = 0, skipped = 0;
        // With checkRedraw: undirty frames whose picture changed (forgotten dirty marks), and
        // frames whose skipped layout pass would have moved something.
        std::uint64_t redrawFaults = 0, layoutFaults = 0;
    };
    const FrameCounts& Frames() const { return frames_; }
    void ResetFrameCounts() { frames_ = {}; }
    bool DrewLastFrame() const { return drawn_; }

private:
    explicit Engine(const Config& config);
    Status Start();
    void BeforeStarts();
    void Layout();
    void Draw();
    // Whether the picture may differ from the last drawn frame. Always refreshes the watched
    // components' stamps, so a change is seen in the frame it was made.
    bool PictureChanged();
    void SettleLayout(bool movedWatched);
    bool ReadBackWanted();
    void CheckRedraw(bool markedDirty);
    void Present();
    void UpdateScreenSize();
    void ApplyTimeScale();
    void PlugControllerRumble();

    static inline Engine* instance_ = nullptr;

    Config config_;
    World world_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<DrawBatcher> batcher_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<DataDirectory> dataDir_;
    std::unique_ptr<PlatformServices> services_;
    std::unique_ptr<ControllerRumble> rumble_;  // with a window: haptics shake a controller
    PreferenceStore store_;
    std::unique_ptr<EventPump> pump_;
    std::unique_ptr<FramePacer> pacer_;
    FrameHooks hooks_;
    std::vector<std::function<void(RenderDevice&)>> captures_;
    bool eventsStarted_ = false;
    int toastListener_ = 0;
    bool quit_ = false;
    int exitCode_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool timeStopped_ = false;
    float savedTimeScale_ = 1;        // restored when focus and foreground are both back
    std::uint64_t drawnVersion_ = 0;  // the world's DrawVersion after the last drawn frame
    bool drawn_ = false;              // this frame was drawn (and is presented)
    bool haveLastPicture_ = false;    // checkRedraw: lastPicture_ holds the previous frame
    std::uint64_t lastPicture_ = 0;
    FrameCounts frames_;
    // This frame's layout pass, and what the last one left behind.
    struct LayoutState {
        std::uint64_t version = ~std::uint64_t(0);  // DrawVersion after the last pass (or skip)
        bool unsettled = true;                      // the last pass moved something: run again
        bool watchedBefore = false;  // watched fields moved before this frame's layout
        bool needed = false;         // something changed, so this frame must lay out
        bool ran = false;            // the pass ran (needed, or checkRedraw)
        bool movedVersion = false;   // the pass marked the frame dirty
    } layout_;
};

}  // namespace tv
