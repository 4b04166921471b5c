#pragma once
// The update prompt (UpdateGamePanel): a question card that says which version is out
// ("NewVersionText", "1.5.14 Available"), "Update" opens the store page and "Later" closes
// it; and the menu header's update control (UpdateButton), hidden until a prompt showed. Both
// wired to GameManager's update fields.
namespace tv {

class GameManager;
class GameObject;

class UpdatePanel {
public:
    static GameObject* Build(GameObject* canvas, GameManager& manager);
    // The header's control, built hidden; the header places it.
    static GameObject* BuildButton(GameObject* header, GameManager& manager);
};

}  // namespace tv
