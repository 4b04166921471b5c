/*
 * Hands the speed to the object's TweenRunner once at start; changing the field afterwards does
 * not reach the runner.
 */
#include "common/animSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenRunner.h"

namespace tv {

void animSpeed::Start() {
    TweenRunner* runner = gameObject()->GetComponent<TweenRunner>();
    if (!runner) runner = gameObject()->AddComponent<TweenRunner>();
    runner->speed = speed;
}

}  // namespace tv
