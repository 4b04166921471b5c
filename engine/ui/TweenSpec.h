#pragma once
// One named animation of an object's property from a value to another.
//   Scale, Position (local, canvas units for UI objects), Rotation (degrees about z): x/y/z of
//   from/to. Alpha: from.x to to.x, on the object's CanvasGroup if it has one, otherwise its
//   Graphic's colour alpha. Colour: fromColor to toColor on its Graphic.
// loops: 1 plays once, n plays n times, -1 forever; pingPong runs every other loop backwards.
// With useFrom false the animation starts from the property's value when it starts.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Easing.h"

namespace tv {

enum class TweenProperty { Scale, Position, Rotation, Alpha, Color };

struct TweenSpec {
    TweenProperty property = TweenProperty::Scale;
    Vec3 from;
    Vec3 to;
    Color fromColor;
    Color toColor;
    bool useFrom = true;
    float duration = 0.25f;
    Ease ease = Ease::OutCubic;
    int loops = 1;
    bool pingPong = false;
    float delay = 0;
    bool unscaledTime = false;  // runs while the game's time scale is 0
    std::function<void()> onComplete;
};

}  // namespace tv
