/*
 * Counts a haptic request, offers it to the plugged-in output and logs what came of it.
 */
#include "platform/desktop/DesktopHaptics.h"

#include <numeric>
#include <string>

#include "platform/Log.h"

namespace tv {

void DesktopHaptics::Play(Kind kind) {
    // The kind's numeric value is the array index, so a new kind needs kKinds raised with it.
    ++counts_[Index(kind)];
    // The output is tested first because calling an empty std::function throws.
    const bool shook = output_ && output_(kind);
    if (shook) ++delivered_;
    Log::Info("Haptics: " + std::string(KindName(kind)) + (shook ? " (rumbled)" : ""));
}

int DesktopHaptics::Total() const {
    return std::accumulate(counts_.begin(), counts_.end(), 0);
}

std::string_view DesktopHaptics::KindName(Kind kind) {
    switch (kind) {
        case Kind::MediumImpact:
            return "MediumImpact";
        case Kind::HeavyImpact:
            return "HeavyImpact";
        case Kind::Vibrate:
            return "Vibrate";
    }
    return "Vibrate";
}

}  // namespace tv
