#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MaskCulling.h"
#include "engine/ui/PagedScrollView.h"

namespace tv {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()->ActiveInHierarchy()) return;
    ++pass_;
    // All widths first: wrapped text needs its width before it can say how tall it is.
    Pass(root, 0, std::nullopt, false);
    Pass(root, 1, std::nullopt, false);
}

void LayoutRebuilder::Pass(RectTransform* rt, int axis, const std::optional<Rect>& clip,
                           bool cullable) {
    GameObject* go = rt->gameObject();
    if (auto* fitter = go->GetComponent<ContentSizeFitter>()) {
        const auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
        if (mode == ContentSizeFitter::FitMode::PreferredSize)
            rt->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                PreferredSize(rt, axis));
    }
    rt->ApplyToTransform();
    // Placed, but a list entry its mask hides keeps its insides as they are (MaskCulling.h).
    // The height pass decides with every position final. The width pass runs before this
    // frame's heights are placed, so it skips only an entry the last height pass skipped too
    // (a new entry, never placed, is laid out once).
    if (cullable && clip) {
        const bool outside = MaskCulling::Outside(*rt, *clip);
        if (axis == 1) SetCulled(*rt, outside);
        if (outside && rt->layoutCulled) return;
    } else if (axis == 1) {
        SetCulled(*rt, false);
    }
    auto* group = go->GetComponent<LayoutGroup>();
    if (group) axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    if (auto* pager = go->GetComponent<PagedScrollView>())
        axis == 0 ? pager->SetLayoutHorizontal() : pager->SetLayoutVertical();
    const std::optional<Rect> inner = MaskCulling::ClipOf(*go, clip);
    const bool cull = inner && MaskCulling::CullsChildren(*go);
    // Children size only themselves and their own children: this rectangle is final for the
    // rest of the pass, so the subtree reads it without climbing to the canvas each time.
    rt->FreezeRect();
    // Laid out without a mask (a pass from the group itself), every entry shows: the next
    // pass below the mask visits them all to cull them again.
    if (group && !cull && axis == 1) group->nearEntries = {0, LayoutGroup::Span::kAll};
    if (!cull || !group || !PassNearEntries(*group, axis, *inner)) {
        for (GameObject* child : go->Children()) {
            if (!child->ActiveSelf()) continue;
            if (auto* crt = child->GetComponent<RectTransform>()) Pass(crt, axis, inner, cull);
        }
    }
    rt->ThawRect();
}

bool LayoutRebuilder::PassNearEntries(LayoutGroup& group, int axis, const Rect& clip) {
    const LayoutGroup::Span now =
        group.ChildrenNear(MaskCulling::LocalArea(*group.gameObject(), clip));
    const LayoutGroup::Span last = group.nearEntries;
    // Every entry the last height pass left shown lies in `last`, every one near the mask now
    // in `now`; the others were culled and stand where they would be put again.
    if (axis == 1) group.nearEntries = now;
    const std::vector<RectTransform*>* entries = group.PlacedChildren();
    if (!entries || group.PlacedAll(axis)) return false;
    const auto visit = [&](std::size_t first, std::size_t end) {
        end = std::min(end, entries->size());
        for (std::size_t i = first; i < end; ++i) Pass((*entries)[i], axis, clip, true);
    };
    // In sibling order, each entry once.
    const LayoutGroup::Span& a = last.first <= now.first ? last : now;
    const LayoutGroup::Span& b = last.first <= now.first ? now : last;
    if (a.last >= b.first) {
        visit(a.first, std::max(a.last, b.last));
    } else {
        visit(a.first, a.last);
        visit(b.first, b.last);
    }
    return true;
}

void LayoutRebuilder::SetCulled(RectTransform& entry, bool culled) {
    if (entry.layoutCulled == culled) return;
    entry.layoutCulled = culled;
    for (GameObject* child : entry.gameObject()->Children()) MarkHidden(*child, culled);
}

void LayoutRebuilder::MarkHidden(GameObject& obj, bool hidden) {
    // What this pass asked the size of still shapes the entry (its group sizes it from its
    // insides), so it stays watched.
    const auto* rt = obj.GetComponent<RectTransform>();
    const bool asked =
        rt && (rt->preferredCache.pass[0] == pass_ || rt->preferredCache.pass[1] == pass_);
    obj.SetHiddenByCulling(hidden && !asked);
    for (GameObject* child : obj.Children()) MarkHidden(*child, hidden);
}

float LayoutRebuilder::PreferredSize(RectTransform* rt, int axis) {
    auto& cache = rt->preferredCache;
    if (cache.pass[axis] == pass_) return cache.size[axis];
    GameObject* go = rt->gameObject();
    go->SetHiddenByCulling(false);  // its fields shape the layout: they are watched
    float size = -1;
    if (const auto* element = go->GetComponent<LayoutElement>())
        size = axis == 0 ? element->preferredWidth : element->preferredHeight;
    if (size < 0) {
        if (auto* group = go->GetComponent<LayoutGroup>())
            size = axis == 0 ? group->PreferredWidth() : group->PreferredHeight();
    }
    if (size < 0) {
        if (const auto* graphic = go->GetComponent<Graphic>()) {
            const Vec2 preferred = graphic->PreferredSize();
            size = axis == 0 ? preferred.x : preferred.y;
        }
    }
    if (size < 0) {
        const Rect r = rt->GetRect();
        size = axis == 0 ? r.w : r.h;
    }
    cache.pass[axis] = pass_;
    cache.size[axis] = size;
    return size;
}

float LayoutRebuilder::FlexibleSize(RectTransform* rt, int axis) {
    const auto* element = rt->gameObject()->GetComponent<LayoutElement>();
    if (!element) return 0;
    return std::max(0.0f, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
}

bool LayoutRebuilder::TakesPartInLayout(const RectTransform* rt) {
    const GameObject* go = rt->gameObject();
    if (!go->ActiveSelf()) return false;
    const auto* element = go->GetComponent<LayoutElement>();
    return !element || !element->ignoreLayout;
}

}  // namespace tv
