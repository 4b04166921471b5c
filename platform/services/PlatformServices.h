#pragma once
// One backend's implementation of every platform service, owned together, as the engine holds
// it. The program chooses the backend: it hands the engine a factory (Engine::Config::services),
// which the engine calls once the data directory and the log are bound and before any game
// object runs. Install() puts the services into Services::Current(); destroying the object
// empties the registry again, so no caller keeps a service that is gone. Main thread only.
#include <functional>
#include <memory>

#include "platform/Result.h"
#include "platform/services/Haptics.h"
#include "platform/services/ServiceContext.h"
#include "platform/services/ToastLog.h"

namespace tv {

class PlatformServices {
public:
    // A refusal (an unusable bucket address, say) stops the engine's start with its reason.
    using Factory =
        std::function<Result<std::unique_ptr<PlatformServices>>(const ServiceContext& context)>;
    // Gets every haptics request as well; true when it shook something.
    using HapticsOutput = std::function<bool(Haptics::Kind kind)>;

    virtual ~PlatformServices() = default;

    // Fills every slot of Services::Current() with these services.
    virtual void Install() = 0;
    // The toasts shown through the registry's Toasts service.
    virtual ToastLog& ShownToasts() = 0;
    // Plugs in what shakes besides the backend's own haptics (the engine's game controller
    // rumble, with a window).
    virtual void SetHapticsOutput(HapticsOutput output) = 0;
};

// The backend this build links, for an engine whose config names none (tests, benchmarks):
// each backend folder defines it once (the desktop's DesktopBackend.cpp), and a build
// compiles exactly one of them.
PlatformServices::Factory DefaultPlatformServices();

}  // namespace tv
