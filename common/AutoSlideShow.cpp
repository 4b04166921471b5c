/*
 * Counts game time down and at zero shows the next child, then restarts the countdown, even
 * without children.
 */
#include "common/AutoSlideShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tv {

void AutoSlideShow::Update() {
    tmpDelayTime -= Time::DeltaTime();
    if (tmpDelayTime > 0) return;
    GameObject* o = gameObject();
    const int count = int(o->ChildCount());
    if (count > 0) {
        for (GameObject* child : o->Children()) child->SetActive(false);
        // An id beyond the last child also returns to 0.
        id = id >= count - 1 ? 0 : id + 1;
        o->GetChild(size_t(id))->SetActive(true);
    }
    tmpDelayTime = delayTime;
}

}  // namespace tv
