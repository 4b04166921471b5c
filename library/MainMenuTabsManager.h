#pragma once
// The strip of page tabs of the menu's paged view. It sits on the strip itself and rides in the
// "MenuTabHolder" slot at the top of the current page while the page's top is in view; once the
// page is scrolled up past the pinned slot at the top of the menu (MainMenuTabsTarget) it moves
// there and stays put. While the pages move sideways (a swipe, or the glide to a tapped page)
// it stays pinned too, so the tabs never slide away with a page.
//
// The current page is the paged view's (GameManager::MainSideScroll).
#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class ScrollRect;

class MainMenuTabsManager : public SingletonBehaviour<MainMenuTabsManager> {
public:
    static constexpr const char* kSlotName = "MenuTabHolder";

    ObjRef MainMenuTabs;        // the strip: this object
    ObjRef MainMenuTabsTarget;  // the pinned slot, outside the pages

    void PinToTarget();
    // The page of this index of the paged view, and its vertical scroll view's slot, or null.
    static GameObject* Page(int index);
    static GameObject* Slot(GameObject* page);

    void Awake() override;
    void Update() override;

private:
    static ScrollRect* VerticalScroll(GameObject* page);
    static bool PagesMoveSideways();
    void MoveUnder(GameObject* parent);
};

}  // namespace tv
