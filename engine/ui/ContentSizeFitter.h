#pragma once
// Sizes its own object to its preferred size along the chosen axes: a list's content grows
// with its rows, a label's box with its text. The pivot decides which way it grows.
#include "engine/core/Component.h"

namespace tv {

class ContentSizeFitter : public ComponentT<ContentSizeFitter> {
public:
    // The fit modes are layout inputs written directly: the world watches them (DrawWatch).
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace tv
