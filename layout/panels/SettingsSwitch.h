#pragma once
// One row of the settings card: a round icon chip, a label and an on/off switch drawn twice,
// once on ("On": a coral track, the knob to the right) and once off ("Off": a pale track, the
// knob to the left). The settings check shows exactly one of the two; the whole row is the
// control, so a tap anywhere on it flips the setting.
#include <functional>
#include <string_view>

namespace tv {

class GameObject;

class SettingsSwitch {
public:
    static constexpr float kHeight = 132;

    struct Parts {
        GameObject* row = nullptr;
        GameObject* on = nullptr;
        GameObject* off = nullptr;
    };
    static Parts Build(GameObject* parent, std::string_view name, std::string_view icon,
                       std::string_view label, float width, std::function<void()> onClick);
};

}  // namespace tv
