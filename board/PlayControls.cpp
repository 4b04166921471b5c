/*
 * Passes one visibility flag to six controls in turn.
 */
#include "board/PlayControls.h"

namespace tv {

// ZoomBtns must stay listed: Playing() reads its visibility.
void PlayControls::Show(bool shown) {
    for (const ObjRef* o : {&BackButton, &ZoomBtns, &SettingsButton, &ShapesButton, &PowerButton,
                            &PowerUpsCollapseAnimator})
        SetShown(*o, shown);
}

}  // namespace tv
