#pragma once
// Skips the parts of a long scroll list that its mask hides. A palette strip of 2,500 entries
// shows about eight: laying out and drawing the other entries' insides every frame is what
// made such a strip slow.
//
// The rule: a child of a layout group below a RectMask is culled when its rectangle, grown by
// half its size on every side, lies outside the mask's rectangle. The child itself is still
// placed by its group (its position is always right, so scrolling to it works); only its
// subtree is neither laid out nor drawn until it comes near the mask again. Parts of an entry
// that stick out of it by more than half its size would be cut early: list entries keep their
// parts inside themselves.
//
// A group that knows which of its entries can meet a rectangle (a grid, from its regular rows:
// LayoutGroup::ChildrenNear) is not walked entry by entry: the layout pass and the renderer
// visit only the entries near the mask, so a list of ten thousand costs a frame what its
// visible rows cost. An entry counts by the cell its group gives it: one moved away from its
// cell by hand shows and is laid out where its cell is near the mask.
#include <optional>

#include "engine/core/Math.h"

namespace tv {

class GameObject;
class RectTransform;

class MaskCulling {
public:
    // The screen rectangle (bottom-left pixels) a mask on `obj` clips to, narrowed by the
    // clip above it; nullopt when obj has no mask. An empty result means nothing shows.
    static std::optional<Rect> ClipOf(const GameObject& obj, const std::optional<Rect>& above);
    // True when children of `parent` may be culled (it places them: a layout group).
    static bool CullsChildren(const GameObject& parent);
    // True when rt, grown by half its size, misses `clip` (bottom-left pixels).
    static bool Outside(const RectTransform& rt, const Rect& clip);
    // `clip` (bottom-left screen pixels) in the local units of `obj`: the bounding box of its
    // corners, which a layout group's ChildrenNear takes.
    static Rect LocalArea(const GameObject& obj, const Rect& clip);
};

}  // namespace tv
