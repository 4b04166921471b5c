#include "common/AutoDestroy.h"

#include "engine/core/World.h"

namespace tv {

void AutoDestroy::Start() {
    // The world defers every removal to the end of a frame, so 0 still lets this frame draw it.
    gameObject()->GetWorld().Destroy(gameObject(), delayTime);
}

}  // namespace tv
