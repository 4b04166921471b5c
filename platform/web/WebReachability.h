#pragma once
// Reachability in a browser: navigator.onLine, which says whether the device has a network at
// all (as the interface asks), or off when the game was started offline.
#include "platform/services/Reachability.h"

namespace tv {

class WebReachability : public Reachability {
public:
    bool IsReachable() const override;
    void SetForcedOffline(bool offline) { forcedOffline_ = offline; }
    bool ForcedOffline() const { return forcedOffline_; }

private:
    bool forcedOffline_ = false;
};

}  // namespace tv
