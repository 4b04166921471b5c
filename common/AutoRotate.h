#pragma once
// Turns its object about its own axes by `speed` degrees per second of game time. Objects
// here are flat and seen straight on, so a turn about z spins the object and a turn about x or
// y is what it looks like from the front: its height (x) or width (y) shrinks with the cosine
// of the angle and the mirrored back shows past 90 degrees, as a card turning over does.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace tv {

class AutoRotate : public BehaviourT<AutoRotate> {
public:
    Vec3 speed;  // degrees per second about x, y, z

    void Start() override;
    void Update() override;

    // The angles turned so far about x and y (z is the object's own rotation).
    float AngleX() const { return angleX_; }
    float AngleY() const { return angleY_; }

private:
    float angleX_ = 0, angleY_ = 0;
    Vec3 baseScale_{1, 1, 1};  // the object's scale before any turn about x or y
};

}  // namespace tv
