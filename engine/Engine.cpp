#include "engine/Engine.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DrawStamp.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Screen.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "engine/input/ControllerRumble.h"
#include "engine/input/Input.h"
#include "engine/loop/Display.h"
#include "engine/loop/EventPump.h"
#include "engine/loop/FramePacer.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToastLayer.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/Renderer.h"
#include "engine/world/ScreenCapture.h"
#include "engine/world/WorldRenderer.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Prefs.h"
#include "platform/Printable.h"
#include "platform/SerialWorker.h"
#include "platform/services/ServiceContext.h"

namespace tv {
namespace {

std::string DefaultAssetRoot() {
    std::string root = "assets";
    if (char* base = SDL_GetBasePath()) {
        root = std::string(base) + "assets";
        SDL_free(base);
    }
    return root;
}

}  // namespace

Engine::Engine(const Config& config) : config_(config) {
    if (const char* check = std::getenv("TILVANE_CHECK_REDRAW");
        check && std::string_view(check) == "1")
        config_.checkRedraw = true;
}

Result<std::unique_ptr<Engine>> Engine::Create(const Config& config) {
    if (instance_) return Status::Fail("an engine is already running");
    std::unique_ptr<Engine> engine(new Engine(config));
    instance_ = engine.get();
    if (Status s = engine->Start(); !s) return s;  // the destructor undoes the partial start
    return engine;
}

Status Engine::Start() {
    // Static state left by an earlier engine of this process (tests run many) starts afresh.
    Time::Reset();
    Input::Reset();
    Input::SetDebugKeys(config_.debugKeys);
    Screens::Reset();
    EventSystem::Current().Reset();
    World::SetCurrent(&world_);

    if (config_.dataDir.empty()) config_.dataDir = DataDirectory::DefaultLocation();
    Result<DataDirectory> dir = DataDirectory::Open(config_.dataDir);
    // The directory's reason names the path again, so it is cut and escaped as well.
    if (!dir)
        return Status::Fail("data directory " + Printable(config_.dataDir) + ": " +
                            Printable(dir.error(), 2 * kPrintableLimit));
    dataDir_ = std::make_unique<DataDirectory>(std::move(dir.value()));
    DataDir::Bind(dataDir_.get());
    Log::SetFile(dataDir_->Path(kLogFile));
    Analytics::SetFile(dataDir_->Path(kAnalyticsFile));
    if (config_.assetRoot.empty()) config_.assetRoot = DefaultAssetRoot();
    // Before anything else runs, so no caller ever finds a service missing.
    if (!config_.services) config_.services = DefaultPlatformServices();
    Result<std::unique_ptr<PlatformServices>> services =
        config_.services(ServiceContext{.dataDir = config_.dataDir,
                                        .assetRoot = config_.assetRoot,
                                        .galleryDir = config_.galleryDir,
                                        .bucket = config_.bucket,
                                        .offline = config_.offline,
                                        .denyPermissions = config_.denyPermissions,
                                        .camera = config_.camera,
                                        .headless = config_.headless});
    if (!services) return Status::Fail(services.error());
    if (!services.value()) return Status::Fail("the platform backend built no services");
    services_ = std::move(services.value());
    services_->Install();
    // The platform's toasts are drawn by the engine's own layer, over every screen.
    toastListener_ = services_->ShownToasts().Subscribe([this](const ToastLog::Shown& toast) {
        const bool longer = toast.duration == Toasts::Duration::Long;
        ToastLayer::In(world_).Show(toast.text,
                                    longer ? ToastLayer::kLongSeconds : ToastLayer::kShortSeconds);
    });

    if (!config_.now.empty()) {
        if (Status s = Clock::SetNow(config_.now); !s) return Status::Fail("now: " + s.error());
    }

    // Ctrl-C and the window manager's close arrive as events, so quitting commits the store.
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsStarted_) Log::Warning(std::string("SDL events: ") + SDL_GetError());

    if (config_.headless) {
        auto device = RenderDevice::CreateHeadless(config_.width, config_.height);
        if (!device) return Status::Fail("renderer: " + device.error());
        device_ = std::move(device.value());
    } else {
        WindowOptions window;
        window.width = config_.width;
        window.height = config_.height;
        auto device = RenderDevice::CreateWindowed(window);
        if (!device)
            return Status::Fail("window: " + device.error() +
                                " (without a display, run with --headless)");
        device_ = std::move(device.value());
    }
    UpdateScreenSize();
    Assets::SetRoot(config_.assetRoot);
    Assets::Bind(device_.get());
    if (!Assets::Text()) return Status::Fail("no text renderer on the device");
    // Layout measures text with the fonts the renderer draws with, so the two agree.
    UiFonts::Use(&Assets::Text()->Fonts());
    ui_ = std::make_unique<UiRenderer>(*device_, *Assets::Text());
    batcher_ = std::make_unique<DrawBatcher>();

    audio_ = std::make_unique<AudioSystem>();
    if (Status s = audio_->Init(config_.headless); !s)
        Log::Warning("Audio unavailable, running silent: " + s.error());
    Assets::BindAudio(audio_.get());
    if (!config_.headless) PlugControllerRumble();

    // A store that cannot be saved logs its own line and plays on in memory.
    (void)store_.Open(dataDir_->Path(PreferenceStore::kFileName));
    Prefs::Bind(&store_);
    Screens::SetBeforeUnload([this] { store_.CommitNow(); });

    float fixed = config_.fixedDt;
    if (fixed <= 0 && config_.headless) fixed = 1.0f / 60.0f;
    pacer_ = std::make_unique<FramePacer>(fixed);
    pacer_->SetTargetRate(Display::RefreshRate());
    hooks_.beforeStarts = [this] { BeforeStarts(); };
    hooks_.layout = [this] { Layout(); };
    hooks_.draw = [this] { Draw(); };
    hooks_.present = [this] { Present(); };
    hooks_.endOfFrame = [this] { store_.EndFrame(); };
    pump_ = std::make_unique<EventPump>(WindowEventHandlers{
        .quit = [this] { Quit(0); },
        .focus = [this](bool on) { SetFocus(on); },
        .pause = [this](bool on) { SetPaused(on); },
        .resized = [this] { UpdateScreenSize(); },
    });
    // A continuation posted while the loop sleeps between undrawn frames wakes it at once.
    if (eventsStarted_) MainThreadQueue::Main().SetWakeHook(&EventPump::Wake);
    return Status::Ok();
}

Engine::~Engine() {
    // Behaviours' OnDestroy may still write preferences or files, so the services stay bound
    // until every object is gone. A toast from a dying object no longer gets a bubble.
    MainThreadQueue::Main().SetWakeHook(nullptr);
    if (services_) services_->ShownToasts().Unsubscribe(toastListener_);
    world_.DestroyAll();
    store_.CommitNow();
    services_.reset();  // empties Services::Current(); answers still queued are dropped
    rumble_.reset();    // after the haptics service that held it as its output
    Screens::Reset();
    if (World::Current() == &world_) World::SetCurrent(nullptr);
    Prefs::Bind(nullptr);
    EventSystem::Current().Reset();
    pump_.reset();
    Assets::BindAudio(nullptr);
    audio_.reset();
    ui_.reset();
    batcher_.reset();
    UiFonts::Use(nullptr);
    Assets::Unbind();  // destroys the textures it made, while the device still exists
    device_.reset();
    Analytics::SetFile("");
    Log::SetFile("");
    DataDir::Bind(nullptr);
    Clock::ClearNow();
    Time::Reset();
    Input::Reset();
    Input::SetDebugKeys(false);
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (instance_ == this) instance_ = nullptr;
}

void Engine::PlugControllerRumble() {
    rumble_ = std::make_unique<ControllerRumble>();
    if (!rumble_->Init()) {
        Log::Info(std::string("Haptics: no controller support: ") + SDL_GetError());
        rumble_.reset();
        return;
    }
    ControllerRumble* rumble = rumble_.get();
    services_->SetHapticsOutput([rumble](Haptics::Kind kind) { return rumble->Rumble(kind); });
}

int Engine::Run() {
    while (!quit_) RunFrame();
    FinishPendingWork();
    store_.CommitNow();
    return exitCode_;
}

void Engine::FinishPendingWork() {
    if (!PendingWork::Any()) return;
    // The app may have lost the focus on its way out (a window being closed): the work still
    // needs its few frames of game time.
    const bool stopped = timeStopped_;
    if (stopped) Time::SetTimeScale(1);
    const auto since = std::chrono::steady_clock::now();
    while (PendingWork::KeepWaiting(since)) RunFrame();
    if (stopped) Time::SetTimeScale(0);
    if (PendingWork::Any())
        Log::Warning("Quitting with " + std::to_string(PendingWork::Count()) +
                     " piece(s) of work unfinished after " +
                     std::to_string(PendingWork::kMaxWait.count()) + " ms");
}

void Engine::RunFrame() {
    FrameSteps::Run(world_, pacer_->NextDelta(), hooks_);
    // A window keeps the display's pace whoever drives the frames, the loop above or a
    // script's actions (a scripted wait would otherwise spin a core); headless frames run as
    // fast as they go.
    if (config_.headless) return;
    if (config_.hostFrameEnd) return config_.hostFrameEnd();
    if (drawn_)
        pacer_->Throttle();
    else
        pacer_->Idle(&EventPump::WaitForEvent);
}

float Engine::NominalFrameTime() const {
    return pacer_->IsFixed() ? pacer_->FixedStep() : pacer_->TargetStep();
}

void Engine::Quit(int exitCode) {
    if (!quit_) exitCode_ = exitCode;
    quit_ = true;
}

void Engine::BeforeStarts() {
    if (eventsStarted_) {
        IntSize size = device_->OutputSize();
        // Input and window events (the window shown again, say) draw the frame.
        if (pump_->Pump(size.w, size.h, device_->PixelScale()) > 0) world_.MarkRedraw();
    }
    Input::BeginFrame();
    EventSystem::Process();
    // Headless frames that draw nothing take no real time; background picture writes finish
    // first, so their continuations come in the frame after, as when frames were slower.
    if (config_.headless) (void)SerialWorker::WaitUntilAllIdle(std::chrono::seconds(5));
    MainThreadQueue::Main().RunPending();
}

// The layout is a function of what the frame can see changing (rectangles, texts, sprites,
// activity, the layout components' own fields, the screen size), so a frame in which none of
// them moved, after a pass that moved nothing, would lay out the same rectangles again: it is
// skipped. With checkRedraw it runs anyway, and a pass that moves something on such a frame is
// reported, since without the check that change would never reach the screen.
void Engine::Layout() {
    layout_.watchedBefore = world_.Watched().Changed();
    const bool needed =
        layout_.unsettled || layout_.watchedBefore || world_.DrawVersion() != layout_.version;
    layout_.needed = needed;
    layout_.ran = needed || config_.checkRedraw;
    layout_.movedVersion = false;
    if (layout_.ran) {
        const std::uint64_t before = world_.DrawVersion();
        Canvas::ForceUpdateCanvases();
        layout_.movedVersion = world_.DrawVersion() != before;
    }
    layout_.version = world_.DrawVersion();
}

void Engine::Draw() {
    const bool changed = PictureChanged();
    const bool needed = changed || ReadBackWanted();
    ++(needed ? frames_.drawn : frames_.skipped);
    drawn_ = needed || config_.checkRedraw;
    if (!drawn_) return;  // the screen still holds the last drawn frame, which is this one
    // Without a camera the world pass draws nothing, and this clear is the background.
    device_->BeginFrame(Theme::Background);
    WorldRenderer::Draw(*device_, *batcher_);
    UiRenderer::Draw(*batcher_);
    batcher_->Flush(*device_);
    // Texture uploads while drawing move the version too; they are part of this picture.
    drawnVersion_ = world_.DrawVersion();
    if (config_.checkRedraw) CheckRedraw(changed);
    ScreenCapture::ServeRequests();
}

bool Engine::PictureChanged() {
    // All of them run: each refreshes what it compares against. The watched fields were looked
    // at before the layout; only a layout pass can have moved them since.
    const bool marked = world_.DrawVersion() != drawnVersion_;
    const bool laidOut = layout_.ran && world_.Watched().Changed();
    const bool renderers = Renderer::StampsChanged();
    SettleLayout(laidOut);
    return marked || layout_.watchedBefore || laidOut || renderers;
}

void Engine::SettleLayout(bool movedWatched) {
    // A pass that moved something runs again next frame, until one moves nothing (a fitter
    // inside a group can take two).
    layout_.unsettled = layout_.ran && (layout_.movedVersion || movedWatched);
    if (layout_.needed || !layout_.unsettled) return;
    ++frames_.layoutFaults;
    Log::Error("Frame " + std::to_string(Time::FrameCount()) +
               " laid out differently though nothing was marked: a layout input misses "
               "Redraw::Mark or a stamp, so this change would not be shown");
}

bool Engine::ReadBackWanted() {
    return !captures_.empty() || ScreenCapture::PendingRequests() > 0 ||
           world_.GetScheduler().WaitsForEndOfFrame();
}

void Engine::CheckRedraw(bool markedDirty) {
    const IntSize size = device_->OutputSize();
    const std::vector<std::uint8_t> pixels = device_->ReadPixels({0, 0, size.w, size.h});
    DrawStamp stamp;
    stamp.Add(size);
    stamp.Add(std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
    const std::uint64_t picture = stamp.Value();
    if (!markedDirty && haveLastPicture_ && picture != lastPicture_) {
        ++frames_.redrawFaults;
        Log::Error("Frame " + std::to_string(Time::FrameCount()) +
                   " changed without being marked dirty: a setter or animation misses "
                   "Redraw::Mark, so this change would not be shown");
    }
    lastPicture_ = picture;
    haveLastPicture_ = true;
}

void Engine::Present() {
    // The game has read the screen by now (end-of-frame captures): the toasts go on top.
    UiRenderer::DrawOverlays(*batcher_);
    batcher_->Flush(*device_);
    // Callbacks may ask for another capture; those belong to the next frame.
    std::vector<std::function<void(RenderDevice&)>> due;
    due.swap(captures_);
    for (auto& fn : due) fn(*device_);
    if (drawn_) device_->Present();
}

void Engine::OnNextCapture(std::function<void(RenderDevice&)> fn) {
    captures_.push_back(std::move(fn));
}

FramePixels Engine::ReadScreen() {
    IntSize size = device_->OutputSize();
    FramePixels pixels{size.w, size.h, device_->ReadPixels({0, 0, size.w, size.h})};
    if (pixels.rgba.empty()) pixels.width = pixels.height = 0;
    return pixels;
}

Status Engine::ResizeHeadless(int width, int height) {
    if (Status s = device_->Resize(width, height); !s) return s;
    UpdateScreenSize();
    return Status::Ok();
}

void Engine::UpdateScreenSize() {
    IntSize size = device_->OutputSize();
    Screen::Set(size.w, size.h, config_.headless ? 160.0f : Display::Dpi());
    world_.MarkRedraw();
}

void Engine::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    ApplyTimeScale();
    world_.BroadcastFocus(focused);
    if (!focused) store_.CommitNow();
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ApplyTimeScale();
    world_.BroadcastPause(paused);
    if (paused) store_.CommitNow();
}

void Engine::ApplyTimeScale() {
    // The game's own scale (a pause menu may have set 0 already) comes back as it was.
    const bool running = focused_ && !paused_;
    if (!running && !timeStopped_) {
        savedTimeScale_ = Time::TimeScale();
        Time::SetTimeScale(0);
        timeStopped_ = true;
    } else if (running && timeStopped_) {
        Time::SetTimeScale(savedTimeScale_);
        timeStopped_ = false;
    }
}

}  // namespace tv
