#pragma once
// The list of background tracks on the settings card (GameManager::MusicButtonsContainer): one
// button per entry of GameManager::BGMusics, in order, each with its title and mood, and a
// child "Active" (a tinted face and a check) that marks the track playing. A button chooses
// its track through GameManager::SelectMusic.
namespace tv {

class GameManager;
class GameObject;

class TrackButtons {
public:
    static constexpr float kHeight = 112;
    static constexpr float kGap = 16;

    // The container, sized to its buttons; its top-centre is the pivot.
    static GameObject* Build(GameObject* parent, GameManager& manager, float width);
};

}  // namespace tv
