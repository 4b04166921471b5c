#pragma once
// The menu header's two quick switches, music and sound effects: round buttons whose icon
// shows the setting ("On": the note or speaker, "Off": the same crossed out and faded). They
// flip the same settings as the settings panel (btnMusic, btnSFX) and their icons are the
// GameManager's MusicMainOn/Off and SoundMainOn/Off pairs.
namespace tv {

class GameManager;
class GameObject;

class QuickToggles {
public:
    // Placed right to left from `right` (the header's offset from its right edge); returns the
    // offset left of the two.
    static float Build(GameObject* header, GameManager& manager, float right);
};

}  // namespace tv
