/*
 * Turns a feedback kind into a rumble on a cached controller. Rumble works only after Init has
 * succeeded; it gets the device from Attached, which reuses the open one or searches again, and
 * the strengths from PatternOf.
 */
#include "engine/input/ControllerRumble.h"

#include <SDL.h>

namespace tv {

ControllerRumble::~ControllerRumble() {
    if (controller_) SDL_GameControllerClose(controller_);
    // Balances only an SDL_InitSubSystem that succeeded, and comes after the close because the
    // handle belongs to that subsystem.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerRumble::Init() {
    if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started_;
}

ControllerRumble::Pattern ControllerRumble::PatternOf(Haptics::Kind kind) {
    // A tap is short and mostly the light motor; the standard vibration is long and even, as
    // a phone's buzz is.
    switch (kind) {
        case Haptics::Kind::MediumImpact:
            return {0x3000, 0x7000, 45};
        case Haptics::Kind::HeavyImpact:
            return {0x9000, 0xB000, 80};
        case Haptics::Kind::Vibrate:
            return {0xC000, 0xC000, 400};
    }
    // Reached only by a value outside the cases; the zero pattern means no rumble.
    return {};
}

_SDL_GameController* ControllerRumble::Attached() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    // An unplugged controller leaves a non-null handle, which must be closed before the pointer is
    // reused.
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            const char* name = SDL_GameControllerName(c);
            name_ = name ? name : "controller";
            break;
        }
        // Controllers without rumble are closed at once, so at most one stays open.
        SDL_GameControllerClose(c);
    }
    return controller_;
}

bool ControllerRumble::Rumble(Haptics::Kind kind) {
    if (!started_) return false;
    SDL_GameController* c = Attached();
    if (!c) return false;
    const Pattern p = PatternOf(kind);
    return SDL_GameControllerRumble(c, p.low, p.high, p.milliseconds) == 0;
}

}  // namespace tv
