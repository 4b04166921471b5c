#include "engine/ui/ModalPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace tv {
namespace {

// The root canvas an object is drawn with: its highest ancestor (or itself) with a Canvas.
const GameObject* CanvasRootOf(const GameObject* o) {
    const GameObject* root = nullptr;
    for (; o; o = o->Parent())
        if (o->GetComponent<Canvas>()) root = o;
    return root;
}

// The objects from the world root down to o.
std::vector<const GameObject*> PathTo(const GameObject* o) {
    std::vector<const GameObject*> path;
    for (; o; o = o->Parent()) path.push_back(o);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether b comes after a in tree order (parents before children, earlier siblings first):
// what comes later is drawn over what comes before.
bool LaterInTree(const GameObject* a, const GameObject* b) {
    const std::vector<const GameObject*> pa = PathTo(a), pb = PathTo(b);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pb.size()) return false;  // b is a or one of its ancestors
    if (i == pa.size()) return true;   // b lies inside a
    return pa[i]->GetSiblingIndex() < pb[i]->GetSiblingIndex();
}

// Where a canvas root is in drawing order (-1 for an object on no canvas: drawn under all).
int DrawingRank(const GameObject* canvasRoot, const std::vector<Canvas*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->gameObject() == canvasRoot) return int(i);
    return -1;
}

}  // namespace

std::vector<ModalPanel*>& ModalPanel::Shown() {
    static std::vector<ModalPanel*> shown;  // main thread only
    return shown;
}

void ModalPanel::OnEnable() {
    Shown().push_back(this);
}

void ModalPanel::OnDisable() {
    std::erase(Shown(), this);
}

bool ModalPanel::AnyShown() {
    if (Shown().empty()) return false;
    const World* world = World::Current();
    return std::any_of(Shown().begin(), Shown().end(), [world](const ModalPanel* m) {
        return &m->gameObject()->GetWorld() == world;
    });
}

GameObject* ModalPanel::Topmost() {
    if (Shown().empty()) return nullptr;
    const World* world = World::Current();
    GameObject* top = nullptr;
    int topRank = 0;
    std::vector<Canvas*> order;
    for (const ModalPanel* m : Shown()) {
        GameObject* o = m->gameObject();
        if (&o->GetWorld() != world) continue;
        if (!top && Shown().size() == 1) return o;  // the usual case: one panel open
        if (order.empty()) Canvas::RootCanvases(order);
        const int rank = DrawingRank(CanvasRootOf(o), order);
        if (!top || rank > topRank || (rank == topRank && LaterInTree(top, o))) {
            top = o;
            topRank = rank;
        }
    }
    return top;
}

bool ModalPanel::Reaches(const GameObject* obj) {
    const GameObject* top = Topmost();
    return !top || (obj && (obj == top || obj->IsChildOf(top)));
}

}  // namespace tv
