#pragma once
// The orthographic world camera. It looks down -z from its object's position (z = -10 by
// convention) and sees a rectangle `orthographicSize` world units above and below its centre,
// as wide as the output's aspect allows. Its rotation and scale are ignored.
//
// Coordinates: screen points are output pixels with the origin at the BOTTOM left (as pointer
// positions come from Input); viewport points run from (0, 0) at the bottom left to (1, 1) at
// the top right. The z of a screen or viewport point is the distance in front of the camera.
//
// The output is the screen (Screen::Width/Height) or, with `targetTexture` set, that texture.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/world/PixelationEffect.h"

namespace tv {

class Pixelator;
class RenderDevice;
class RenderTexture;

class Camera : public BehaviourT<Camera> {
public:
    static constexpr const char* kMainTag = "MainCamera";

    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    PixelationEffect pixelation;             // disabled until enabled
    RenderTexture* targetTexture = nullptr;  // not owned; null: the screen

    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    // The first enabled, active camera tagged "MainCamera", else the first enabled, active one.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Rect VisibleWorldRect() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    bool WatchesDrawnFields() const override { return true; }
    void OnAttach() override;
    void OnDetach() override;
    std::uint64_t DrawStampValue() const override;

    // The pass's scratch target, made on first use on the device that draws.
    Pixelator& PixelatorFor(RenderDevice& device);

private:
    static inline std::vector<Camera*> cameras_;
    bool registered_ = false;
    std::unique_ptr<Pixelator> pixelator_;
    RenderDevice* pixelatorDevice_ = nullptr;
};

}  // namespace tv
