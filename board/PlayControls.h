#pragma once
// The controls around a board while it is played: back, zoom, settings, and the two drawer
// buttons with the power drawer itself. They show and hide together as one panel when a
// level opens, restarts, completes or is left, and when the editor opens.
#include "engine/core/Ref.h"

namespace tv {

class PlayControls {
public:
    ObjRef BackButton, ZoomBtns, SettingsButton, ShapesButton, PowerButton,
        PowerUpsCollapseAnimator;

    // Every control shown or hidden. The editor's save button belongs to the editor.
    void Show(bool shown);
    // The zoom buttons show exactly while a board is played.
    bool Playing() const { return IsShown(ZoomBtns); }
};

}  // namespace tv
