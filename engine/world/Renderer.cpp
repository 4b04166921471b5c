#include "engine/world/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/world/TileLayer.h"

namespace tv {

Renderer::~Renderer() {
    // Normally OnDetach has already run; this covers a renderer deleted without a world.
    if (layer_) layer_->Release(this);
    if (slot_ >= 0) Unregister();
}

bool Renderer::IsShown() const {
    const GameObject* o = gameObject();
    return enabled_ && o && o->ActiveInHierarchy();
}

void Renderer::OnAttach() {
    attached_ = true;
    if (!layer_) Register();
}

void Renderer::OnDetach() {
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
}

void Renderer::Unregister() {
    if (slot_ < 0 || layer_) return;
    Renderer* last = registered_.back();
    registered_[static_cast<std::size_t>(slot_)] = last;
    last->slot_ = slot_;
    registered_.pop_back();
    slot_ = -1;
}

}  // namespace tv
