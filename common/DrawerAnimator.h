#pragma once
// The animation controller of a drawer that slides open and shut (the shapes drawer): it holds
// the name of the clip it was last given ("ShapesOpen" or "ShapesClose"), so the drawer's
// handler can tell an open drawer from a shut one, and plays that clip as a tween. A drawer
// whose controller was removed (Clear) is shut and has none: Has() is false.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/TweenSpec.h"

namespace tv {

class DrawerAnimator : public ComponentT<DrawerAnimator> {
public:
    std::string openName, closeName;
    TweenSpec open, close;
    // The drawer is inactive while shut (after its close clip), so nothing in it can be found or
    // pressed; the open clip makes it active again.
    bool hideWhenShut = false;

    // Gives the drawer the clip `name` (openName or closeName) and plays it.
    void SetController(const std::string& name);
    void Clear() { controller_.clear(); }
    bool Has() const { return !controller_.empty(); }
    const std::string& Controller() const { return controller_; }

private:
    std::string controller_;
};

}  // namespace tv
