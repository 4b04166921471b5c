#pragma once
// Overrides what a layout group learns about one child: its preferred size (negative: ask the
// child's graphic or group, or take its current size), how much of the spare room it takes
// (flexible weights), or that it is not part of the layout at all.
#include "engine/core/Component.h"

namespace tv {

class LayoutElement : public ComponentT<LayoutElement> {
public:
    // Its fields are layout inputs written directly: the world watches them (DrawWatch).
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace tv
