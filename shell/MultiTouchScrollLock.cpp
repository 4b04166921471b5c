#include "shell/MultiTouchScrollLock.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace tv {

void MultiTouchScrollLock::Step(World& world, int touches) {
    if (touches >= kFingers)
        LockShown(world);
    else if (!locked_.empty())
        Unlock();
}

void MultiTouchScrollLock::LockShown(World& world) {
    // Scroll views live on canvases; the board's cells, which are most of the objects, do not,
    // so only the interface trees are walked. Views shown while the fingers stay down are
    // caught on the next frame.
    static std::vector<ScrollRect*> found;  // main thread only
    for (GameObject* root : world.Roots()) {
        if (!root->ActiveInHierarchy() || !root->GetComponent<Canvas>()) continue;
        found.clear();
        root->GetComponentsInChildren(found);
        for (ScrollRect* scroll : found) {
            if (!scroll->IsActiveAndEnabled()) continue;
            scroll->SetEnabled(false);
            locked_.emplace_back(scroll);
        }
    }
}

void MultiTouchScrollLock::Unlock() {
    for (const Ref<ScrollRect>& ref : locked_)
        if (ScrollRect* scroll = ref.Get()) scroll->SetEnabled(true);
    locked_.clear();
}

}  // namespace tv
