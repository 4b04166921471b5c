#pragma once
// The side of a widget that the event system talks to. A component implements it next to its
// Component base; the event system finds handlers by walking up from the object under the
// pointer. Presses go to the nearest handler that takes presses, drags to the nearest that
// takes drags (a scroll view above a button), wheel turns to the nearest that takes scrolls.
#include "engine/ui/PointerEventData.h"

namespace tv {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    // A handler that takes presses may refuse them now (a disabled button).
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the element that received the press, without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // The press left the element (a drag went to a scroll view) without a click.
    virtual void OnPointerCancel(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
    // A press elsewhere moved the selection away (an input field ends its edit).
    virtual void OnDeselect() {}
};

}  // namespace tv
