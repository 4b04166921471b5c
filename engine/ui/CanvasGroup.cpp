#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace tv {

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float alpha = 1;
    for (const GameObject* o = obj; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

}  // namespace tv
