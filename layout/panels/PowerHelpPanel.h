#pragma once
// The power help panel TutorialsSeparatePanel: a tutorial card with one page per power
// (TutExp, TutMagic, TutAuto, TutTimer: a picture, a title and a few lines), the
// don't-show-again switch, and Cancel and OK. Modal, so the board pauses while it shows.
// Built hidden, with every page hidden.
namespace tv {

class GameObject;
class GameManager;

class PowerHelpPanel {
public:
    static GameObject* Build(GameObject* canvas, GameManager& manager);
};

}  // namespace tv
