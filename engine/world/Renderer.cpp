/*
 * Keeps the list of attached renderers outside any layer and tells whether their drawn fields
 * differ from the last check. Each entry of registered_ has its last stamp at the same index in
 * stamps_. slot_ is that index while layer_ is null, and an index into the layer's slots
 * otherwise. Arrivals and departures are reported through listChanged_, which StampsChanged
 * resets.
 */
#include "engine/world/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/world/TileLayer.h"

namespace tv {

Renderer::~Renderer() {
    // Normally OnDetach has already run; this covers a renderer deleted without a world.
    if (layer_) layer_->Release(this);
    // Release registers a renderer again if attached_ is still set, so the slot is tested after
    // it.
    if (slot_ >= 0) Unregister();
}

bool Renderer::IsShown() const {
    const GameObject* o = gameObject();
    return enabled_ && o && o->ActiveInHierarchy();
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (attached_) gameObject()->GetWorld().MarkRedraw();
}

std::uint64_t Renderer::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(sortingOrder).Add(enabled_);
    StampFields(stamp);
    return stamp.Value();
}

bool Renderer::StampsChanged() {
    bool changed = listChanged_;
    listChanged_ = false;
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        const GameObject* o = registered_[i]->gameObject();
        if (o && !o->ActiveInHierarchy()) continue;  // as DrawWatch: showing it marks the frame
        const std::uint64_t now = registered_[i]->DrawStampValue();
        if (now != stamps_[i]) {
            stamps_[i] = now;
            changed = true;
        }
    }
    return changed;
}

void Renderer::OnAttach() {
    attached_ = true;
    if (!layer_) Register();
}

void Renderer::OnDetach() {
    // Cleared before Release, which would otherwise put the renderer back in the list.
    attached_ = false;
    if (layer_) {
        layer_->Release(this);
    } else {
        Unregister();
    }
}

void Renderer::Register() {
    if (slot_ >= 0) return;
    slot_ = static_cast<std::int32_t>(registered_.size());
    registered_.push_back(this);
    stamps_.push_back(0);  // StampsChanged fills it in
    listChanged_ = true;
}

void Renderer::Unregister() {
    if (slot_ < 0 || layer_) return;
    // The last entry fills the hole, so nothing else shifts. With slots 0 to 4 and slot 1 leaving,
    // the renderer from 4 moves to 1 together with its stamp.
    Renderer* last = registered_.back();
    registered_[static_cast<std::size_t>(slot_)] = last;
    last->slot_ = slot_;
    stamps_[static_cast<std::size_t>(slot_)] = stamps_.back();
    registered_.pop_back();
    stamps_.pop_back();
    listChanged_ = true;
    slot_ = -1;
}

}  // namespace tv
