#pragma once
// My Work (MyWorkPanel): under the menu's header, two sub-tabs, "In progress"
// ("InProgressTab", marker ImgActive_InProgress) and "Completed" ("CompletedTab", marker
// ImgActive_completed); below them the two lists, each a vertical scroll view of level tiles
// (MyWorkPanel_InProgress with MyWorkContainer_InProgress, MyWorkPanel_Completed with
// MyWorkContainer_Completed); and EmptyMessage, shared by both. Built hidden.
namespace tv {

class GameObject;
class GameManager;

class MyWorkPanels {
public:
    static GameObject* Build(GameObject* menu, GameManager& manager);
};

}  // namespace tv
