/*
 * Turns a haptics request into a pulse length for the browser's vibration call, then passes the
 * same request to the plugged-in output.
 */
#include "platform/web/WebHaptics.h"

#include <string>

#include "platform/Log.h"

// web/compat/library_page.js
extern "C" {
int tv_js_vibrate(int ms);
}

namespace tv {
namespace {

// True when the browser took the pattern.

int PulseMs(Haptics::Kind kind) {
    switch (kind) {
        case Haptics::Kind::MediumImpact:
            return 20;
        case Haptics::Kind::HeavyImpact:
            return 40;
        case Haptics::Kind::Vibrate:
            return 300;
    }
    return 20;
}

const char* Name(Haptics::Kind kind) {
    switch (kind) {
        case Haptics::Kind::MediumImpact:
            return "MediumImpact";
        case Haptics::Kind::HeavyImpact:
            return "HeavyImpact";
        case Haptics::Kind::Vibrate:
            return "Vibrate";
    }
    return "Vibrate";
}

}  // namespace

void WebHaptics::Play(Kind kind) {
    // Counted before anything is tried, so Count includes requests that shook nothing.
    ++counts_[static_cast<int>(kind)];
    bool shook = tv_js_vibrate(PulseMs(kind)) != 0;
    // The output runs even after the browser vibrated; true from either marks the log line.
    if (output_ && output_(kind)) shook = true;
    Log::Info(std::string("Haptics: ") + Name(kind) + (shook ? " (vibrated)" : ""));
}

}  // namespace tv
