#pragma once
// Easing curves over t in 0..1 (0 -> 0, 1 -> 1).
namespace tv {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutBack, OutElastic };

class Easing {
public:
    static float Apply(Ease ease, float t);
};

}  // namespace tv
