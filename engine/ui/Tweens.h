#pragma once
// Named animations given to any object: Tweens::Play(button, "pop", spec). Playing a name the
// object already runs replaces that animation; Has and Remove ask about and stop one by name.
// A removed or replaced animation leaves the property where it was.
#include <string>

#include "engine/ui/TweenSpec.h"

namespace tv {

class GameObject;

class Tweens {
public:
    static void Play(GameObject* obj, const std::string& name, TweenSpec spec);
    static bool Has(const GameObject* obj, const std::string& name);
    static bool Remove(GameObject* obj, const std::string& name);
    static void RemoveAll(GameObject* obj);

    // Shorthands for the usual panel animations.
    static TweenSpec ScaleTo(Vec3 from, Vec3 to, float duration, Ease ease = Ease::OutCubic);
    static TweenSpec MoveTo(Vec3 from, Vec3 to, float duration, Ease ease = Ease::OutCubic);
    static TweenSpec FadeTo(float from, float to, float duration, Ease ease = Ease::OutCubic);
};

}  // namespace tv
