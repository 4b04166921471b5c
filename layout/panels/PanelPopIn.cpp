/*
 * Each enable plays a scale tween that overshoots full size before settling.
 */
#include "layout/panels/PanelPopIn.h"

#include "engine/ui/Tweens.h"

namespace tv {

void PanelPopIn::OnEnable() {
    Tweens::Play(gameObject(), "PopIn",
                 Tweens::ScaleTo({fromScale, fromScale, 1}, {1, 1, 1}, duration, Ease::OutBack));
}

}  // namespace tv
