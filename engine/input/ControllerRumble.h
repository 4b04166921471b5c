#pragma once
// Haptic feedback on the desktop, where a player may hold a game controller: each kind of
// feedback becomes a rumble of its own strength and length on the first attached controller
// that can rumble. Controllers plugged in later are found at the next request (SDL notices
// them while the frame loop pumps events). Without one, Rumble says so and nothing happens.
//
// Only with a window: a headless run never touches the controllers, so tests and scripts
// behave the same on every machine.
#include <string>

#include "platform/services/Haptics.h"

struct _SDL_GameController;

namespace tv {

class ControllerRumble {
public:
    struct Pattern {
        unsigned short low = 0;   // the heavy motor, 0..65535
        unsigned short high = 0;  // the light motor
        unsigned int milliseconds = 0;
    };

    ControllerRumble() = default;
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    // Starts SDL's controller support; false (and every Rumble false) when it cannot start.
    bool Init();
    // True when a controller rumbled.
    bool Rumble(Haptics::Kind kind);
    // The name of the controller that rumbled last (empty before).
    const std::string& ControllerName() const { return name_; }

    static Pattern PatternOf(Haptics::Kind kind);

private:
    _SDL_GameController* Attached();

    bool started_ = false;
    _SDL_GameController* controller_ = nullptr;
    std::string name_;
};

}  // namespace tv
