/*
 * Chooses, frame by frame, which object the tab strip hangs under. Update takes the pager's
 * current page, finds the slot in that page's vertical scroll content and compares its top edge on
 * the screen with that of the pinned target. Whatever the choice, MoveUnder carries it out, so
 * repeating the same answer costs next to nothing. The paged view and the menu are looked up
 * through MenuTabs on each call, and a missing piece leaves the strip where it is.
 */
#include "library/MainMenuTabsManager.h"

#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

// Half a pixel: a page at rest at its top has its slot exactly where the target is.
constexpr float kTolerance = 0.5f;

ScrollRect* Pages() {
    const MenuTabs* tabs = MenuTabs::Current();
    return tabs ? tabs->MainSideScroll.Get() : nullptr;
}

int CurrentPage() {
    ScrollRect* pages = Pages();
    auto* pager = pages ? pages->gameObject()->GetComponent<PagedScrollView>() : nullptr;
    return pager ? pager->CurrentPage() : 0;
}

// The top edge on the screen (pixels from the bottom).
float TopOnScreen(GameObject* o) {
    auto* rt = o->GetComponent<RectTransform>();
    return rt ? rt->GetWorldCorners()[1].y : o->Position().y;
}

}  // namespace

GameObject* MainMenuTabsManager::Page(int index) {
    ScrollRect* pages = Pages();
    RectTransform* content = pages ? pages->content.Get() : nullptr;
    return content ? content->gameObject()->GetChild(size_t(index)) : nullptr;
}

ScrollRect* MainMenuTabsManager::VerticalScroll(GameObject* page) {
    auto* scroll = page ? page->GetComponent<ScrollRect>() : nullptr;
    return scroll && scroll->vertical ? scroll : nullptr;
}

GameObject* MainMenuTabsManager::Slot(GameObject* page) {
    ScrollRect* scroll = VerticalScroll(page);
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->gameObject()->FindChild(kSlotName) : nullptr;
}

bool MainMenuTabsManager::PagesMoveSideways() {
    ScrollRect* pages = Pages();
    if (!pages) return false;
    auto* pager = pages->gameObject()->GetComponent<PagedScrollView>();
    return pages->IsDragging() || (pager && pager->IsGliding());
}

// MoveUnder reads MainMenuTabs, so the field has to be set before the first move.
void MainMenuTabsManager::Awake() {
    MainMenuTabs = gameObject();
    if (GameObject* slot = Slot(Page(CurrentPage()))) MoveUnder(slot);
}

void MainMenuTabsManager::Update() {
    GameObject* strip = MainMenuTabs.Get();
    if (!strip || !strip->ActiveInHierarchy()) return;
    GameObject* page = Page(CurrentPage());
    GameObject* slot = Slot(page);
    GameObject* target = MainMenuTabsTarget.Get();
    if (!VerticalScroll(page) || !slot || !target) {
        // Its own parent again: the strip stays put and only its offset is zeroed.
        MoveUnder(strip->Parent());
        return;
    }
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* menu = tabs ? tabs->MainMenu.Get() : nullptr;
    // Heights grow upwards, so scrolling up raises the slot: with the target at 1800, a slot at
    // 1800.5 still holds the strip and one at 1801 gives it up.
    const bool scrolledPast = TopOnScreen(slot) > TopOnScreen(target) + kTolerance;
    if ((scrolledPast || PagesMoveSideways()) && menu && menu->ActiveInHierarchy())
        MoveUnder(target);
    else
        MoveUnder(slot);
}

// Lasts only until the next Update chooses again; a glide begun right after it keeps the strip
// pinned.
void MainMenuTabsManager::PinToTarget() {
    if (GameObject* target = MainMenuTabsTarget.Get()) MoveUnder(target);
}

void MainMenuTabsManager::MoveUnder(GameObject* parent) {
    GameObject* strip = MainMenuTabs.Get();
    if (!strip || !parent) return;
    // Moving an object changes the structure every layout cache is keyed on: only on a change.
    if (strip->Parent() != parent) strip->SetParent(parent);
    // Checked even when the parent is unchanged, so an offset picked up in place is cleared too.
    if (auto* rt = strip->GetComponent<RectTransform>(); rt && rt->anchoredPosition != Vec2{}) {
        rt->anchoredPosition = {};
        rt->ApplyToTransform();
    }
}

}  // namespace tv
