#pragma once
// While two or more fingers are down, no list scrolls: every shown scroll view of the interface
// is switched off, so a pinch on the board never drags the palette or a menu list behind it.
// The frame after fewer fingers are down, exactly the scroll views it switched off are switched
// on again; one that something else switched off stays off.
#include <vector>

#include "engine/core/Ref.h"

namespace tv {

class ScrollRect;
class World;

class MultiTouchScrollLock {
public:
    static constexpr int kFingers = 2;

    // Once a frame, with the number of touches down.
    void Step(World& world, int touches);
    bool Locked() const { return !locked_.empty(); }

private:
    void LockShown(World& world);
    void Unlock();
    std::vector<Ref<ScrollRect>> locked_;
};

}  // namespace tv
