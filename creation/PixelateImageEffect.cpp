/*
 * Keeps the camera's pixelation pass in step with the screen size and pixelDensity, from OnEnable
 * on and then at every update, and switches the pass off in OnDisable.
 */
#include "creation/PixelateImageEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/world/Camera.h"

namespace tv {

PixelationEffect* PixelateImageEffect::material() const {
    Camera* camera = gameObject()->GetComponent<Camera>();
    return camera ? &camera->pixelation : nullptr;
}

// The longer side gets 1 and the shorter its share of it: 1080 x 1920 gives (0.5625, 1), and 1920
// x 1080 gives (1, 0.5625). A size of zero or less gives (1, 1), which avoids a division by zero.
Vec4 PixelateImageEffect::AspectRatioMultiplier(int width, int height) {
    if (width <= 0 || height <= 0) return {1, 1, 0, 0};
    if (width < height) return {float(width) / float(height), 1, 0, 0};
    return {1, float(height) / float(width), 0, 0};
}

void PixelateImageEffect::OnEnable() {
    Apply();
}

void PixelateImageEffect::Update() {
    Apply();
}

void PixelateImageEffect::Apply() {
    PixelationEffect* pass = material();
    if (!pass) return;
    const Vec4 aspect = AspectRatioMultiplier(Screen::Width(), Screen::Height());
    // Written only when they change: each write asks for a redraw, and a frozen frame is idle.
    const Vec4 was = pass->GetVector("_AspectRatioMultiplier", {-1, -1, -1, -1});
    // A ratio is never negative, so the -1 defaults of an unset vector always differ and the first
    // call writes it.
    if (was.x != aspect.x || was.y != aspect.y || was.z != aspect.z || was.w != aspect.w)
        pass->SetVector("_AspectRatioMultiplier", aspect);
    if (pass->GetInt("_PixelDensity", -1) != pixelDensity)
        pass->SetInt("_PixelDensity", pixelDensity);
    pass->enabled = true;
}

void PixelateImageEffect::OnDisable() {
    if (PixelationEffect* pass = material()) pass->enabled = false;
}

}  // namespace tv
