/*
 * Both queries walk from the object itself up to its topmost ancestor, and objects without a group
 * leave the result unchanged.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/DrawStamp.h"
#include "engine/core/GameObject.h"

namespace tv {

std::uint64_t CanvasGroup::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(alpha).Add(interactable);  // a non-interactable group greys its controls
    return stamp.Value();
}

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float alpha = 1;
    for (const GameObject* o = obj; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    // One non-interactable group settles the answer, so an interactable group nested below it
    // cannot switch its controls back on.
    for (const GameObject* o = obj; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

}  // namespace tv
