#pragma once
// The layout pass over one UI tree: places every RectTransform from its anchors, runs the
// content size fitters and layout groups (all widths first, then all heights), and answers
// preferred sizes for them.
#include <optional>

#include "engine/ui/RectTransform.h"

namespace tv {

class GameObject;
class LayoutGroup;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now, from the root's current rectangle.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    // Preferred size along an axis (0 = width, 1 = height) in canvas units: a LayoutElement's
    // value, else a layout group's, else the graphic's, else the current size.
    static float PreferredSize(RectTransform* rt, int axis);
    // Flexible weight along an axis (0 when the element sets none).
    static float FlexibleSize(RectTransform* rt, int axis);
    // True for an active child that takes part in its parent's layout.
    static bool TakesPartInLayout(const RectTransform* rt);

    // Each pass gets a number, so preferred sizes are computed once per pass.
    static unsigned CurrentPass() { return pass_; }

private:
    // clip: the screen rectangle of the masks above (bottom-left pixels); cullable: rt is an
    // entry of a layout group below a mask.
    static void Pass(RectTransform* rt, int axis, const std::optional<Rect>& clip, bool cullable);
    // The entries of a group below a mask (clip) that can show or have just stopped showing,
    // when the group can tell them without a walk of every entry; false: walk them all.
    static bool PassNearEntries(LayoutGroup& group, int axis, const Rect& clip);
    // Records whether the mask hides a list entry, and marks its insides for the DrawWatch
    // when that changes (GameObject::HiddenByCulling).
    static void SetCulled(RectTransform& entry, bool culled);
    static void MarkHidden(GameObject& obj, bool hidden);
    static inline unsigned pass_ = 1;
};

}  // namespace tv
