#pragma once
// The bottom bar of the menu: three tabs, all levels ("AllLevelsButton"), My Work
// ("MyWorkButton") and draw ("DrawButton"), each an icon over a label. A tab's marker
// (AllLevelsActive, MyWorkActive, DrawActive) is a chip behind the icon with the icon in the
// accent colour; its label (AllLevelsText, MyWorkText, DrawText) takes the active colour. Built
// with no tab marked: the start-up marks the all-levels tab.
namespace tv {

class GameObject;
class GameManager;

class BottomBar {
public:
    static GameObject* Build(GameObject* menu, GameManager& manager);
};

}  // namespace tv
