#pragma once
// Finds what the pointer is over: the topmost graphic with raycastTarget whose shape contains
// a screen point, over every active canvas (later canvases and later siblings on top), skipping
// subtrees under a CanvasGroup that does not block raycasts and points outside a RectMask.
// While a ModalPanel is shown only the topmost one is searched, and a point on none of its
// graphics lands on the modal's object: the modal takes the whole screen.
#include "engine/core/Math.h"

namespace tv {

class GameObject;
class Canvas;

class UiRaycaster {
public:
    // Screen pixels, bottom-left origin. Null when the point is over no UI element.
    static GameObject* Raycast(Vec2 screen);

private:
    static GameObject* Search(GameObject* obj, Vec2 screen);
    static GameObject* SearchModal(GameObject* modal, Vec2 screen);
    // Whether the groups and masks above obj let a search from its canvas come down to it.
    static bool Reachable(const GameObject* obj, Vec2 screen);
};

}  // namespace tv
