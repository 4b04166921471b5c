#pragma once
// Transparency and input switches for a whole subtree. Alpha multiplies down the tree (a
// group inside a half-transparent group at 0.5 draws at 0.25); a non-interactable group makes
// every control below it non-interactable; a group that does not block raycasts lets the
// pointer through to what lies underneath.
#include "engine/core/Component.h"

namespace tv {

class CanvasGroup : public ComponentT<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Watched (DrawWatch): writing `alpha` or `interactable` draws the next frame.
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

    // The product of the alphas of every group from this object up to its canvas.
    static float EffectiveAlpha(const class GameObject* obj);
    // False if any group above (or on) the object is non-interactable.
    static bool AllowsInteraction(const class GameObject* obj);
};

}  // namespace tv
