#pragma once
// Marks a panel that takes the input while it is shown (its object active in the hierarchy and
// this component enabled). While one is shown:
// - the UI raycaster gives the pointer only to elements inside the topmost shown modal, and a
//   point on none of them lands on the modal itself, so nothing behind it (or above it on
//   another canvas) can be pressed, scrolled or dragged;
// - input read outside the UI (the board's painting and panning) asks AnyShown() and stays
//   away.
// The shown modals are a short list kept by OnEnable and OnDisable: asking while none is shown
// is one test of an empty list, not a walk over the screen.
#include <vector>

#include "engine/core/Behaviour.h"

namespace tv {

class ModalPanel : public BehaviourT<ModalPanel> {
public:
    ModalPanel() { SetReceivesUpdate(false); }

    // Whether a modal of the current world is shown.
    static bool AnyShown();
    // The object of the topmost shown modal of the current world, or null. Topmost is the one
    // on the canvas drawn last (sortingOrder, then creation), and on one canvas the one last in
    // tree order, which is drawn over the others.
    static GameObject* Topmost();
    // Whether the pointer may reach obj: no modal is shown, or obj lies inside the topmost.
    static bool Reaches(const GameObject* obj);

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<ModalPanel*>& Shown();
};

}  // namespace tv
