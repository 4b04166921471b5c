/*
 * Each frame adds speed times game time to the angles: z goes straight into the object's rotation,
 * while x and y are kept here and shown as scale.
 */
#include "common/AutoRotate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tv {

namespace {

float Wrapped(float degrees) {
    return std::fmod(degrees, 360.0f);
}

}  // namespace

void AutoRotate::Start() {
    baseScale_ = gameObject()->LocalScale();
}

void AutoRotate::Update() {
    const float dt = Time::DeltaTime();
    if (dt == 0) return;
    GameObject* o = gameObject();
    if (speed.z != 0) o->SetLocalRotation(Wrapped(o->LocalRotation() + speed.z * dt));
    if (speed.x == 0 && speed.y == 0) return;
    angleX_ = Wrapped(angleX_ + speed.x * dt);
    angleY_ = Wrapped(angleY_ + speed.y * dt);
    constexpr float kRadians = 3.14159265f / 180;
    // Scaling from the saved baseScale_ keeps the cosines from compounding; at angleY_ 60 the
    // width is half.
    o->SetLocalScale({baseScale_.x * std::cos(angleY_ * kRadians),
                      baseScale_.y * std::cos(angleX_ * kRadians), baseScale_.z});
}

}  // namespace tv
