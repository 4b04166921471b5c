/*
 * Starts an endless scale tween, out and back, each time the object is enabled.
 */
#include "layout/board/PulseOnShow.h"

#include "engine/ui/Tweens.h"

namespace tv {

void PulseOnShow::OnEnable() {
    const Vec3 base = gameObject()->LocalScale();
    // One leg takes half of `period`, 0.45 s at the default 0.9.
    TweenSpec pulse = Tweens::ScaleTo(base, {base.x * peak, base.y * peak, base.z}, period * 0.5f,
                                      Ease::InOutQuad);
    pulse.loops = -1;
    pulse.pingPong = true;
    Tweens::Play(gameObject(), "Pulse", pulse);
}

}  // namespace tv
