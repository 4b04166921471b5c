#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tv {

GameObject* UiRaycaster::Raycast(Vec2 screen) {
    if (GameObject* modal = ModalPanel::Topmost()) return SearchModal(modal, screen);
    static std::vector<Canvas*> canvases;  // main thread only
    Canvas::RootCanvases(canvases);
    // The last canvas drawn is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* root = (*it)->gameObject();
        if (!root->ActiveInHierarchy()) continue;
        if (GameObject* hit = Search(root, screen)) return hit;
    }
    return nullptr;
}

GameObject* UiRaycaster::SearchModal(GameObject* modal, Vec2 screen) {
    if (Reachable(modal, screen))
        if (GameObject* hit = Search(modal, screen)) return hit;
    return modal;
}

bool UiRaycaster::Reachable(const GameObject* obj, Vec2 screen) {
    for (const GameObject* o = obj->Parent(); o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
        if (o->GetComponent<RectMask>()) {
            const auto* rt = o->GetComponent<RectTransform>();
            if (rt && !rt->ContainsScreenPoint(screen)) return false;
        }
    }
    return true;
}

GameObject* UiRaycaster::Search(GameObject* obj, Vec2 screen) {
    if (!obj->ActiveSelf()) return nullptr;
    // Scaled to nothing (the play screen's palette strip while no board is open): drawn as
    // nothing, and its inverse transform is meaningless, so neither it nor its subtree is hit.
    if (const Vec3 scale = obj->LocalScale(); scale.x == 0 || scale.y == 0) return nullptr;
    if (const auto* group = obj->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
        return nullptr;
    if (obj->GetComponent<RectMask>()) {
        const auto* rt = obj->GetComponent<RectTransform>();
        if (rt && !rt->ContainsScreenPoint(screen)) return nullptr;
    }
    // Later children are drawn over earlier ones, and every child over its parent.
    const auto& children = obj->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = Search(*it, screen)) return hit;
    const auto* graphic = obj->GetComponent<Graphic>();
    if (graphic && graphic->raycastTarget && graphic->HitTest(obj->InverseTransformPoint(screen)))
        return obj;
    return nullptr;
}

}  // namespace tv
