// ShapeControls: the shapes drawer on the play screen. At most one of the two drawers (shapes,
// power-ups) is open: while one is, the other's button is hidden, and it comes back 0.2 s after
// the drawer shuts, once the closing slide is mostly over.
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/ShapeControls.h"
#include "engine/core/Behaviour.h"

#include "common/DrawerAnimator.h"

namespace tv {

namespace {

DrawerAnimator* ControllerOf(const ObjRef& drawer) {
    GameObject* d = drawer.Get();
    return d ? d->GetComponent<DrawerAnimator>() : nullptr;
}

}  // namespace

void ShapeControls::btnToggleShapes() {
    DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim);
    if (!drawer) return;
    if (drawer->Has() && drawer->Controller() != kShapesClose) {
        drawer->SetController(kShapesClose);
        host_->Invoke("showPowerButton", kDrawerButtonDelay, [this] { showPowerButton(); });
        return;
    }
    host_->CancelInvoke("showPowerButton");
    host_->CancelInvoke("showShapesButton");
    drawer->SetController(kShapesOpen);
    SetShown(controls_->PowerButton, false);
    SetShown(controls_->PowerUpsCollapseAnimator, false);
}

void ShapeControls::showPowerButton() {
    if (DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim)) drawer->Clear();
    // A drawer collapsed by the completion or by leaving the board: the play buttons stay away
    // with the other play controls (the zoom buttons show exactly while a board is played).
    if (play_->_levelCompleted || !IsShown(controls_->ZoomBtns)) return;
    SetShown(controls_->PowerButton, true);
    SetShown(controls_->PowerUpsCollapseAnimator, true);
}

bool ShapeControls::ShapesDrawerOpen() const {
    const DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim);
    return drawer && drawer->Controller() == kShapesOpen;
}

void ShapeControls::CollapseShapesDrawer() {
    DrawerAnimator* drawer = ControllerOf(ShapesCollapseAnim);
    if (!drawer || drawer->Controller() != kShapesOpen) return;
    drawer->SetController(kShapesClose);
    host_->Invoke("showPowerButton", kDrawerButtonDelay, [this] { showPowerButton(); });
}

}  // namespace tv
