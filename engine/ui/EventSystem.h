#pragma once
// Routes the pointer to the UI once a frame (Process, after Input::BeginFrame):
// - a press goes to the topmost element under the pointer (UiRaycaster) and from there to the
//   nearest interactable control above it; a press on nothing interactable deselects;
// - a release over the same control clicks it; while its handlers run, and after,
//   currentSelectedGameObject() is that control;
// - a move past the drag threshold (10 px at 160 dpi, scaled by Screen::Dpi) hands the pointer
//   to the nearest scroll view above the pressed element: the press is cancelled and no click
//   follows; a control that drags itself (a slider) keeps it instead;
// - the wheel goes to the nearest scroll view under the pointer;
// - while a ModalPanel is shown, all of this stays inside the topmost one (see UiRaycaster):
//   the search for a control or scroll view stops at the modal.
// Only the first touch (the mouse, or the first finger) drives the UI.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace tv {

class PointerHandler;
class World;

class EventSystem {
public:
    static EventSystem& Current();
    static void Process() { Current().ProcessFrame(); }
    // Whether the pointer (mouse or touch 0) is over a UI element that takes the pointer.
    static bool IsPointerOverGameObject() { return Current().IsPointerOverUI(); }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* obj);
    bool IsPointerOverUI() const;
    // Clicks a control exactly as a tap would: press, release and click handlers, with the
    // control selected. False (nothing happens) if it is hidden, not interactable, behind a
    // shown modal, or has no control that takes presses.
    bool Click(GameObject* obj);
    // Pixels the pointer must move before a press becomes a drag.
    static float DragThreshold();

    void ProcessFrame();
    // Forgets the pointer, the press and the selection (a new world, a test).
    void Reset();

    GameObject* pressedObject() const { return pressed_.Get(); }
    GameObject* dragObject() const { return dragging_.Get(); }

private:
    EventSystem() = default;
    void PointerPressed(Vec2 pos);
    void PointerMoved(Vec2 pos, Vec2 delta);
    void PointerReleased(Vec2 pos);
    void Scroll(Vec2 pos, float amount);
    void StartDrag(Vec2 pos);
    void EndPress();
    void MakeEvent(Vec2 pos, Vec2 delta);
    // The control under a resting mouse pointer looks hovered; none while a press is held or
    // after a touch.
    void UpdateHover();
    // An object's pointer handlers: its control, scroll view and paged view, each optional.
    using HandlerList = std::array<PointerHandler*, 3>;
    static int Handlers(GameObject* obj, HandlerList& out);
    // The nearest object from `from` up that has a handler taking presses (interactable or not).
    static GameObject* PressTarget(GameObject* from);
    // The nearest object that takes a drag, preferring scroll views along the drag's axis.
    static GameObject* DragTarget(GameObject* from, Vec2 delta);
    static bool IsInteractableControl(GameObject* obj);
    template <class Fn>
    void Send(GameObject* obj, Fn&& fn);

    World* world_ = nullptr;  // the world the handles below belong to
    ObjRef selected_;
    ObjRef pressed_;   // the control holding the press
    ObjRef hit_;       // what the press landed on (for drags and press data)
    ObjRef dragging_;  // the drag receiver
    ObjRef hovered_;   // the control looking hovered
    bool pointerDown_ = false;
    bool dragStarted_ = false;
    int pointerId_ = 0;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    PointerEventData event_;
};

}  // namespace tv
