/*
 * Turns each frame's touches, mouse position and wheel into calls on the handlers of UI objects.
 * ProcessFrame drives it, following one finger from press to release, then handling the wheel and
 * hover. A press picks a control; moving past the drag threshold picks a drag receiver, which may
 * take the press away from that control; the release decides whether it was a click. Objects are
 * remembered between these steps through handles, because a handler may destroy them. Click sends
 * a whole press from code, without a pointer.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace tv {

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

// Ten pixels at 160 dpi, scaled so the finger travels the same physical distance on any screen:
// 480 dpi gives 30 pixels.
float EventSystem::DragThreshold() {
    return 10.0f * Screen::Dpi() / 160.0f;
}

// Forgets everything silently: no deselect, cancel or hover call is sent to the objects that were
// held.
void EventSystem::Reset() {
    selected_ = {};
    pressed_ = {};
    hit_ = {};
    dragging_ = {};
    hovered_ = {};
    pointerDown_ = false;
    dragStarted_ = false;
}

// Fills out from the front and returns the count, at most three, so HandlerList needs room for one
// entry per component type looked up here. A null object has none.
int EventSystem::Handlers(GameObject* obj, HandlerList& out) {
    int n = 0;
    if (!obj) return n;
    if (auto* s = obj->GetComponent<Selectable>()) out[n++] = s;
    if (auto* s = obj->GetComponent<ScrollRect>()) out[n++] = s;
    if (auto* p = obj->GetComponent<PagedScrollView>()) out[n++] = p;
    return n;
}

// Runs fn on every handler of obj. The handler list is taken first (a handler may press other
// controls), and no handler runs once one of them has destroyed the object.
template <class Fn>
void EventSystem::Send(GameObject* obj, Fn&& fn) {
    HandlerList handlers;
    const int count = Handlers(obj, handlers);
    const ObjRef target(obj);
    for (int i = 0; i < count && target.Get() == obj; ++i) fn(*handlers[std::size_t(i)]);
}

namespace {

// The next object up from o when looking for who takes the pointer: a shown modal takes it for
// its subtree, so the walk stops at the topmost one instead of reaching what lies behind it.
GameObject* Up(GameObject* o, const GameObject* modal) {
    return o == modal ? nullptr : o->Parent();
}

}  // namespace

// Finds the nearest object, from this one upwards, that takes presses. It does not check whether
// that control is interactable; callers do so afterwards, so a disabled control ends the search
// instead of passing the press to its parent.
GameObject* EventSystem::PressTarget(GameObject* from) {
    const GameObject* modal = ModalPanel::Topmost();
    for (GameObject* o = from; o; o = Up(o, modal))
        if (auto* s = o->GetComponent<Selectable>(); s && s->TakesPress()) return o;
    return nullptr;
}

bool EventSystem::IsInteractableControl(GameObject* obj) {
    auto* s = obj ? obj->GetComponent<Selectable>() : nullptr;
    return s && s->IsInteractable();
}

// Picks who receives a drag, searching upwards from the object that was hit. For a swipe of (30,
// 10) in a vertical list inside a sideways scroller, the list is only noted as fallback and the
// outer scroller is returned. Without a scroller for the swipe's direction, the innermost one that
// takes drags gets it. Equal distances count as vertical.
GameObject* EventSystem::DragTarget(GameObject* from, Vec2 delta) {
    const bool sideways = std::fabs(delta.x) > std::fabs(delta.y);
    GameObject* fallback = nullptr;
    const GameObject* modal = ModalPanel::Topmost();
    for (GameObject* o = from; o; o = Up(o, modal)) {
        if (auto* s = o->GetComponent<Selectable>(); s && s->TakesDrag() && s->IsInteractable())
            return o;  // a control that drags itself (a slider) keeps its drag
        auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->TakesDrag()) continue;
        // Nested scroll views: a sideways swipe belongs to the one that scrolls sideways.
        if (sideways ? scroll->horizontal : scroll->vertical) return o;
        if (!fallback) fallback = o;
    }
    return fallback;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    GameObject* old = selected_.Get();
    if (old == obj) return;
    // Stored before OnDeselect runs, so a handler that asks for the selection already sees the new
    // one.
    selected_ = obj;
    if (old) Send(old, [](PointerHandler& h) { h.OnDeselect(); });
}

bool EventSystem::IsPointerOverUI() const {
    const Vec2 pos = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    return UiRaycaster::Raycast(pos) != nullptr;
}

// Refills the one shared event. It copies the pressed control at this moment, so a later change to
// pressed_ does not show in the event until it is filled again.
void EventSystem::MakeEvent(Vec2 pos, Vec2 delta) {
    event_.pointerId = pointerId_;
    event_.position = pos;
    event_.pressPosition = pressPosition_;
    event_.delta = delta;
    event_.scrollDelta = 0;
    event_.pressed = pressed_.Get();
}

void EventSystem::ProcessFrame() {
    World* world = World::Current();
    if (world != world_) {
        // Handles of another world would name unrelated objects here.
        Reset();
        world_ = world;
    }
    if (!world) return;
    if (!pointerDown_) {
        if (Input::TouchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            // Only a touch that begins now starts a press. A finger still down after a world
            // change has lost its press and does nothing until it is lifted and put down again.
            if (t.phase == TouchPhase::Began) {
                pointerId_ = t.fingerId;
                PointerPressed(t.position);
            }
        }
    } else {
        bool found = false;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.fingerId != pointerId_) continue;
            found = true;
            // The move goes before the release, so a quick flick that moves and ends within one
            // frame still becomes a drag rather than a click.
            if (t.deltaPosition != Vec2{}) PointerMoved(t.position, t.deltaPosition);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                PointerReleased(t.position);
            break;
        }
        // The finger vanished without an ended or canceled phase; releasing at its last known
        // position keeps the press from staying down forever.
        if (!found) PointerReleased(lastPosition_);
    }
    if (const float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0)
        Scroll(Input::MousePosition(), wheel);
    // Runs after the touch handling so it sees this frame's pointerDown_: a new press removes the
    // hover at once.
    UpdateHover();
}

void EventSystem::UpdateHover() {
    GameObject* target = nullptr;
    if (!pointerDown_ && Input::MouseHovers()) {
        GameObject* control = PressTarget(UiRaycaster::Raycast(Input::MousePosition()));
        if (IsInteractableControl(control)) target = control;
    }
    GameObject* before = hovered_.Get();
    if (target == before) return;
    if (auto* s = before ? before->GetComponent<Selectable>() : nullptr) s->SetHovered(false);
    if (auto* s = target ? target->GetComponent<Selectable>() : nullptr) s->SetHovered(true);
    hovered_ = target;
}

void EventSystem::PointerPressed(Vec2 pos) {
    pointerDown_ = true;
    dragStarted_ = false;
    pressPosition_ = lastPosition_ = pos;
    GameObject* hit = UiRaycaster::Raycast(pos);
    // Kept even when no control takes the press, because a drag that begins on plain content must
    // still find the scroll view above it.
    hit_ = hit;
    dragging_ = {};
    GameObject* control = PressTarget(hit);
    // A disabled control still covers what lies below it, but takes no press.
    if (!IsInteractableControl(control)) control = nullptr;
    pressed_ = control;
    // A press on no usable control passes null here, which clears the selection.
    SetSelectedGameObject(control);
    if (!control) return;
    MakeEvent(pos, {});
    Send(control, [&](PointerHandler& h) { h.OnPointerDown(event_); });
}

void EventSystem::PointerMoved(Vec2 pos, Vec2 delta) {
    lastPosition_ = pos;
    // Measured from the press position, not per frame, so slow movement adds up to a drag too.
    if (!dragStarted_ && Vec2::Distance(pos, pressPosition_) >= DragThreshold()) StartDrag(pos);
    // The move that starts a drag also arrives here, so the receiver gets OnBeginDrag and OnDrag
    // in the same frame.
    if (GameObject* receiver = dragging_.Get()) {
        MakeEvent(pos, delta);
        Send(receiver, [&](PointerHandler& h) {
            if (h.TakesDrag()) h.OnDrag(event_);
        });
    }
}

void EventSystem::StartDrag(Vec2 pos) {
    // Set even if no receiver is found, so the choice is made once per press and a later change of
    // direction does not reopen it.
    dragStarted_ = true;
    GameObject* receiver = DragTarget(hit_.Get(), pos - pressPosition_);
    if (!receiver) return;  // nothing scrolls here: the press stays and may still click
    dragging_ = receiver;
    MakeEvent(pos, {});
    if (GameObject* control = pressed_.Get(); control && control != receiver) {
        // The pointer now scrolls: the control it went down on lets go without a click.
        Send(control, [&](PointerHandler& h) { h.OnPointerCancel(event_); });
        pressed_ = {};
        // The event was filled while the control was still pressed, so the field is cleared by
        // hand before OnBeginDrag sees it.
        event_.pressed = nullptr;
    }
    Send(receiver, [&](PointerHandler& h) {
        if (h.TakesDrag()) h.OnBeginDrag(event_);
    });
}

// Ends the press in a fixed order: OnPointerUp, then a possible click, then OnEndDrag, and only
// then is the press state cleared.
void EventSystem::PointerReleased(Vec2 pos) {
    lastPosition_ = pos;
    MakeEvent(pos, {});
    GameObject* control = pressed_.Get();
    GameObject* receiver = dragging_.Get();
    if (control) {
        Send(control, [&](PointerHandler& h) { h.OnPointerUp(event_); });
        // Looks again at what lies under the pointer after OnPointerUp, so the click needs the
        // release to land on the same control and that control to be interactable still.
        const bool over = PressTarget(UiRaycaster::Raycast(pos)) == control;
        // A control that dragged itself (a slider) was dragged, not clicked.
        if (over && receiver != control && IsInteractableControl(control)) {
            SetSelectedGameObject(control);
            Send(control, [&](PointerHandler& h) { h.OnPointerClick(event_); });
        }
    }
    if (receiver) Send(receiver, [&](PointerHandler& h) { h.OnEndDrag(event_); });
    EndPress();
}

// Unlike Reset, leaves the selection and the hover as they are.
void EventSystem::EndPress() {
    pointerDown_ = false;
    dragStarted_ = false;
    pressed_ = {};
    hit_ = {};
    dragging_ = {};
}

// Gives the wheel to the nearest scroll view that accepts it and stops there, so nested views do
// not move together.
void EventSystem::Scroll(Vec2 pos, float amount) {
    const GameObject* modal = ModalPanel::Topmost();
    for (GameObject* o = UiRaycaster::Raycast(pos); o; o = Up(o, modal)) {
        auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->TakesScroll()) continue;
        MakeEvent(pos, {});
        event_.scrollDelta = amount;
        scroll->OnScroll(event_);
        return;
    }
}

// Also accepts a child of a control, such as its label, since the search climbs to the control.
// Returns false for an object that is null, inactive, out of reach behind a modal, or without an
// interactable control.
bool EventSystem::Click(GameObject* obj) {
    if (!obj || !obj->ActiveInHierarchy() || !ModalPanel::Reaches(obj)) return false;
    GameObject* control = PressTarget(obj);
    if (!IsInteractableControl(control)) return false;
    Vec2 at;
    if (const auto* rt = control->GetComponent<RectTransform>()) at = rt->ScreenRect().Center();
    // A local event, so a click made from code while a finger is down leaves that press's shared
    // event alone.
    PointerEventData e;
    e.position = e.pressPosition = at;
    e.pressed = control;
    SetSelectedGameObject(control);
    Send(control, [&](PointerHandler& h) { h.OnPointerDown(e); });
    Send(control, [&](PointerHandler& h) { h.OnPointerUp(e); });
    Send(control, [&](PointerHandler& h) { h.OnPointerClick(e); });
    return true;
}

}  // namespace tv
