/*
 * Fits root canvases to the screen and starts the layout of their trees. Attached canvases sit in
 * one static list shared by all worlds, which RootCanvases filters down to the current world's
 * roots and sorts for drawing. ForceUpdateCanvases walks that result and sizes each active root
 * before rebuilding its layout, because the children are laid out from the root's rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DrawStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace tv {
namespace {

// Every attached canvas of every world; a canvas leaves the list when it is detached.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

unsigned g_nextSerial = 0;

}  // namespace

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight, ScaleMode mode, float match) {
    const float byWidth = float(screenWidth) / kReferenceResolution.x;
    const float byHeight = float(screenHeight) / kReferenceResolution.y;
    // A zero screen size would otherwise give a factor of 0, by which UpdateRoot divides, or a
    // logarithm of 0 in the blend.
    if (byWidth <= 0 || byHeight <= 0) return 1;
    if (mode == ScaleMode::Fit) return std::min(byWidth, byHeight);
    const float t = Clamp01(match);
    // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at t = 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp(std::log(byWidth) * (1 - t) + std::log(byHeight) * t);
}

void Canvas::OnAttach() {
    // Attaching again takes a new serial, so the canvas then sorts after others of equal
    // sortingOrder.
    serial_ = ++g_nextSerial;
    Registry().push_back(this);
}

std::uint64_t Canvas::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(scaleMode).Add(matchWidthOrHeight).Add(sortingOrder);
    return stamp.Value();
}

void Canvas::OnDetach() {
    std::erase(Registry(), this);
}

bool Canvas::IsRoot() const {
    // The walk starts at the parent, since this object's own canvas would otherwise always be
    // found.
    for (GameObject* o = gameObject()->Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    RootCanvases(out);
    return out;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    World* world = World::Current();
    // The list spans worlds, so the world is compared here; with no current world nothing matches
    // and out stays empty.
    for (Canvas* c : Registry())
        if (&c->gameObject()->GetWorld() == world && !c->gameObject()->IsDestroyed() && c->IsRoot())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->serial_ < b->serial_;
    });
}

void Canvas::UpdateRoot() {
    GameObject* go = gameObject();
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    const int w = Screen::Width(), h = Screen::Height();
    scaleFactor_ = ScaleFactorFor(w, h, scaleMode, matchWidthOrHeight);
    // Root canvases are expected to be world roots: their transform is the screen mapping.
    const Vec3 centre{w * 0.5f, h * 0.5f, go->LocalPosition().z};
    if (go->LocalPosition() != centre) go->SetLocalPosition(centre);
    const Vec3 scale{scaleFactor_, scaleFactor_, 1};
    if (go->LocalScale() != scale) go->SetLocalScale(scale);
    if (go->LocalRotation() != 0) go->SetLocalRotation(0);
    rt->pivot = {0.5f, 0.5f};
    // Dividing by the factor turns pixels into canvas units: 1080 x 2400 under Fit has factor
    // min(1, 1.25) = 1 and gives 1080 x 2400 units, while 2160 x 3840 has factor 2 and gives 1080
    // x 1920.
    rt->SetRootRect({w / scaleFactor_, h / scaleFactor_});
}

void Canvas::ForceUpdateCanvases() {
    static std::vector<Canvas*> canvases;  // main thread only; kept to avoid a per-frame malloc
    RootCanvases(canvases);
    for (Canvas* canvas : canvases) {
        // RootCanvases also returns inactive roots; a skipped one keeps its previous scale factor
        // and rectangle.
        if (!canvas->gameObject()->ActiveInHierarchy()) continue;
        canvas->UpdateRoot();
        LayoutRebuilder::ForceRebuildLayoutImmediate(
            canvas->gameObject()->GetComponent<RectTransform>());
    }
}

}  // namespace tv
