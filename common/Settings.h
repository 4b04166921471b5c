#pragma once
// The player's settings, declared once: the four switches of the settings panel, stored as
// "ON" / "OFF" strings and on unless they read exactly "OFF" (so a setting never written is on),
// and the chosen background track. Everything that honours a setting asks here.
#include <array>
#include <cstdint>
#include <string_view>

namespace tv {

class Settings {
public:
    enum class Switch { Music, SFX, Vibration, Effects };

    // The stored key of each switch, in panel order.
    static constexpr std::array<std::string_view, 4> kSwitchKeys{"Music", "SFX", "Vibration",
                                                                 "Effects"};
    static constexpr std::string_view kMusicNumber = "MusicNumber";  // int, 0 when absent

    static std::string_view Key(Switch s) { return kSwitchKeys[static_cast<size_t>(s)]; }
    static bool IsOn(Switch s);
    static void Set(Switch s, bool on);
    static int32_t MusicNumber();
};

}  // namespace tv
