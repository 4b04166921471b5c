#pragma once
// The strip of the five page tabs (MainMenuTabs): "All", "New", "Categories", "Daily" and
// "Stories", in page order, each a button with an "Active" chip behind its label (tagged
// "ActiveButton"), calling its page tab handler. It carries MainMenuTabsManager, which moves it
// between the current page's "MenuTabHolder" slot and the pinned `target`. The first tab
// starts marked.
namespace tv {

class GameObject;

class PageTabStrip {
public:
    static GameObject* Build(GameObject* target);
};

}  // namespace tv
