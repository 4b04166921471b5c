#pragma once
// What a widget learns about the pointer that presses, drags or scrolls it. Positions are
// screen pixels with a bottom-left origin, like Input.
#include "engine/core/Math.h"

namespace tv {

class GameObject;

struct PointerEventData {
    int pointerId = -1;  // the touch's finger id (-1: the mouse)
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                     // movement since the last frame
    float scrollDelta = 0;          // wheel notches x 0.1, positive away from the user
    GameObject* pressed = nullptr;  // the control the press went to, if any
};

}  // namespace tv
