/*
 * Converts points between world, viewport and screen space, and keeps the static list of attached
 * cameras from which Main picks one. VisibleWorldRect is the shared basis: both world conversions
 * read it, and the direct screen-world pair passes through viewport space, so zoom, position and
 * output size enter in one place.
 */
#include "engine/world/Camera.h"

#include <algorithm>

#include "engine/core/DrawStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Pixelator.h"
#include "engine/world/RenderTexture.h"

namespace tv {

Camera::Camera() {
    SetReceivesUpdate(false);  // nothing to do per frame; the draw pass reads it
}

// The copy starts unregistered and without a pixelator: it joins the list in its own OnAttach. The
// target texture is shared, as the pointer is not owned.
Camera::Camera(const Camera& o)
    : BehaviourT<Camera>(o),
      orthographicSize(o.orthographicSize),
      backgroundColor(o.backgroundColor),
      pixelation(o.pixelation),
      targetTexture(o.targetTexture) {}

Camera::~Camera() {
    // Covers destruction without a prior OnDetach, which would leave a dangling pointer for Main
    // to walk.
    if (registered_) std::erase(cameras_, this);
}

void Camera::OnAttach() {
    if (!registered_) cameras_.push_back(this);
    registered_ = true;
}

std::uint64_t Camera::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(orthographicSize).Add(backgroundColor).Add(targetTexture);
    stamp.Add(pixelation.enabled).Add(Enabled());
    return stamp.Value();
}

void Camera::OnDetach() {
    if (registered_) std::erase(cameras_, this);
    registered_ = false;
    pixelator_.reset();
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    // List order is attach order, so "first" means the earliest attached; detaching and attaching
    // again moves a camera to the end.
    for (Camera* c : cameras_) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject()->Tag() == kMainTag) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Size().w : Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Size().h : Screen::Height();
}

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? float(PixelWidth()) / float(h) : 1.0f;
}

Rect Camera::VisibleWorldRect() const {
    const Vec3 p = gameObject()->Position();
    // Size 5 on a 1920 x 1080 output: aspect 1.78, so the rectangle is about 17.8 wide and 10
    // high.
    const float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Rect r = VisibleWorldRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, gameObject()->Position().z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    const Rect r = VisibleWorldRect();
    return {r.w > 0 ? (w.x - r.x) / r.w : 0, r.h > 0 ? (w.y - r.y) / r.h : 0,
            w.z - gameObject()->Position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    // At least 1, so an output of zero size does not divide by zero.
    const float w = float(std::max(1, PixelWidth())), h = float(std::max(1, PixelHeight()));
    return {s.x / w, s.y / h, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * float(PixelWidth()), v.y * float(PixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Pixelator& Camera::PixelatorFor(RenderDevice& device) {
    // A pixelator is tied to its device, so a different device address replaces it.
    if (!pixelator_ || pixelatorDevice_ != &device) {
        pixelator_ = std::make_unique<Pixelator>(device);
        pixelatorDevice_ = &device;
    }
    return *pixelator_;
}

}  // namespace tv
