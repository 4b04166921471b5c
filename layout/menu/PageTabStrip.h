#pragma once
// The strip of the five page tabs (MainMenuTabs): "All", "New", "Categories", "Daily" and
// "Stories", in page order, each a button with an "Active" chip behind its label (tagged
// "ActiveButton"), calling its page tab handler. It carries MainMenuTabsManager, which moves it
// between the current page's "MenuTabHolder" slot and the pinned `target`. The first tab
// starts marked. The "New" tab carries the new-levels badge (GameManager::NewAvailIco).
namespace tv {

class GameObject;
class GameManager;

class PageTabStrip {
public:
    static GameObject* Build(GameObject* target, GameManager& manager);
};

}  // namespace tv
