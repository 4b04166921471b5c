#pragma once
// Sizes its own object to its preferred size along the chosen axes: a list's content grows
// with its rows, a label's box with its text. The pivot decides which way it grows.
#include "engine/core/Component.h"

namespace tv {

class ContentSizeFitter : public ComponentT<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace tv
