#pragma once
// The root of a UI tree. Its object's transform maps canvas units to screen pixels (position =
// screen centre, scale = scale factor) and its rectangle covers the screen, so everything below
// is laid out in canvas units and lands on screen pixels.
//
// Scale factor: the reference layout is 1080 x 1920. Fit (the default) takes
// min(width / 1080, height / 1920), so the whole reference layout is always visible and the
// spare length of a taller or wider screen goes to the stretching panels. MatchWidthOrHeight
// blends the two ratios logarithmically by `matchWidthOrHeight` (0 = width, 1 = height).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tv {

class Canvas : public ComponentT<Canvas> {
public:
    enum class ScaleMode { Fit, MatchWidthOrHeight };
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    ScaleMode scaleMode = ScaleMode::Fit;
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in ascending sortingOrder (later ones on top and first to get the pointer);
    // equal orders keep their creation order.
    int sortingOrder = 0;
    // Drawn over the finished frame after the game's own reads of the screen (thumbnail
    // captures), as a phone draws its toasts in a window over the app's: they show on the
    // screen and in screenshots, never in a picture the game takes of itself.
    bool systemOverlay = false;

    float scaleFactor() const { return scaleFactor_; }
    static float ScaleFactorFor(int screenWidth, int screenHeight, ScaleMode mode, float match);

    // Lays out every active canvas now: root transforms from the screen size, then anchors,
    // layout groups and content size fitters down every tree. The frame loop's layout step
    // calls it; game code calls it when it needs positions before the next frame.
    static void ForceUpdateCanvases();
    // Root canvases of the current world, active or not, in drawing order.
    static std::vector<Canvas*> RootCanvases();
    static void RootCanvases(std::vector<Canvas*>& out);  // reuses out's storage

    // Fits this canvas's root to the screen (ForceUpdateCanvases does this for every canvas).
    void UpdateRoot();
    bool IsRoot() const;

    bool WatchesDrawnFields() const override { return true; }
    void OnAttach() override;
    void OnDetach() override;
    std::uint64_t DrawStampValue() const override;

private:
    float scaleFactor_ = 1;
    unsigned serial_ = 0;  // creation order, for stable sorting
};

}  // namespace tv
