#pragma once
// The photo mode's pixelation, on the main camera (GameManager's PIE): while this behaviour is
// enabled, the camera's pixelation pass (its "material") draws the world, where the camera
// feed is shown, as blocks. Every frame it hands the pass "_AspectRatioMultiplier" (the
// screen's width / height on a tall screen, else height / width) and "_PixelDensity"; the pass
// makes `pixelDensity` times the multiplier's y blocks down the screen, so a higher density
// gives more and smaller blocks. The interface is drawn after the pass and stays sharp.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace tv {

class PixelationEffect;

class PixelateImageEffect : public BehaviourT<PixelateImageEffect> {
public:
    static constexpr int kStartDensity = 64;
    int pixelDensity = kStartDensity;

    // The camera's pass on this object; null without a camera.
    PixelationEffect* material() const;
    // (w / h, 1) when the screen is narrower than it is tall, else (1, h / w).
    static Vec4 AspectRatioMultiplier(int width, int height);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply();
};

}  // namespace tv
