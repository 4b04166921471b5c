#pragma once
// The settings panel (GameManager::SettingsPanel): the screen dimmed behind a white card with
// four switches (music, sound effects, vibration, effects), the language row (which opens the
// list of languages, LanguagePanel), the list of background tracks, a
// close button and the installed version at its foot. The switches, the tracks and the
// version label are wired to the GameManager's fields; closing goes through btnSettings, as
// the settings controls do. Built hidden, a modal panel.
namespace tv {

class GameManager;
class GameObject;

class SettingsPanel {
public:
    static constexpr float kCardWidth = 940;
    static constexpr float kCardHeight = 1700;

    static GameObject* Build(GameObject* canvas, GameManager& manager);
};

}  // namespace tv
