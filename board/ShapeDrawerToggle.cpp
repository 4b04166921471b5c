// GameManager: the shapes drawer on the play screen. At most one of the two drawers (shapes,
// power-ups) is open: while one is, the other's button is hidden, and it comes back 0.2 s after
// the drawer shuts, once the closing slide is mostly over.
#include "shell/DrawerAnimator.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

DrawerAnimator* ControllerOf(const ObjRef& drawer) {
    GameObject* d = drawer.Get();
    return d ? d->GetComponent<DrawerAnimator>() : nullptr;
}

}  // namespace

void GameManager::btnToggleShapes() {
    DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim);
    if (!drawer) return;
    if (drawer->Has() && drawer->Controller() != kShapesClose) {
        drawer->SetController(kShapesClose);
        Invoke("showPowerButton", kDrawerButtonDelay, [this] { showPowerButton(); });
        return;
    }
    CancelInvoke("showPowerButton");
    CancelInvoke("showShapesButton");
    drawer->SetController(kShapesOpen);
    SetShown(PowerButton, false);
    SetShown(PowerUpsCollapseAnimator, false);
}

void GameManager::showPowerButton() {
    if (DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim)) drawer->Clear();
    // A drawer collapsed by the completion or by leaving the board: the play buttons stay away
    // with the other play controls (the zoom buttons show exactly while a board is played).
    if (_levelCompleted || !IsShown(ZoomBtns)) return;
    SetShown(PowerButton, true);
    SetShown(PowerUpsCollapseAnimator, true);
}

void GameManager::CollapseShapesDrawer() {
    DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim);
    if (!drawer || drawer->Controller() != kShapesOpen) return;
    drawer->SetController(kShapesClose);
    Invoke("showPowerButton", kDrawerButtonDelay, [this] { showPowerButton(); });
}

}  // namespace tv
