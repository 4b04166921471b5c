/*
 * Buckets a frame's quads by sorting order. SetKey chooses the layer and serial that later Add
 * calls use, Emit walks the layers in ascending order, and Clear readies the list for the next
 * frame; Emit itself removes nothing.
 */
#include "engine/world/DrawList.h"

#include <algorithm>

namespace tv {

void DrawList::SetKey(int sortingOrder, std::uint32_t serial) {
    // Zero means no group, so a group's serial must be nonzero to take effect.
    serial_ = group_ ? group_ : serial;
    if (current_ && current_->order == sortingOrder) return;
    current_ = nullptr;
    for (Layer& layer : layers_)
        if (layer.order == sortingOrder) current_ = &layer;
    if (!current_) {
        // Growing the list of layers moves them; nothing else holds a pointer but current_.
        layers_.emplace_back();
        current_ = &layers_.back();
        current_->order = sortingOrder;
    }
}

void DrawList::Add(TextureId texture, const DrawBatcher::Corners& corners, const Rect& uv,
                   Color tint) {
    if (!current_) SetKey(0, 0);
    std::vector<Quad>& quads = current_->quads;
    // Serials 3, 7, 5 clear the flag at 5; equal serials leave it set.
    if (!quads.empty() && serial_ < quads.back().serial) current_->sorted = false;
    quads.push_back({texture, corners, uv, tint, serial_});
    ++size_;
}

void DrawList::Emit(DrawBatcher& batcher) {
    visit_.clear();
    for (Layer& layer : layers_)
        if (!layer.quads.empty()) visit_.push_back(&layer);
    std::sort(visit_.begin(), visit_.end(),
              [](const Layer* a, const Layer* b) { return a->order < b->order; });
    for (const Layer* layer : visit_) {
        const std::vector<Quad>& quads = layer->quads;
        if (layer->sorted) {
            for (const Quad& q : quads) batcher.AddQuad(q.texture, q.corners, q.uv, q.tint);
            continue;
        }
        // Small serial-index pairs are sorted instead of the quads. The index breaks ties, so
        // std::sort, which is not stable, still keeps insertion order: serials 7, 5, 5 come out as
        // indices 1, 2, 0.
        pending_.clear();
        for (std::size_t i = 0; i < quads.size(); ++i)
            pending_.push_back({quads[i].serial, std::uint32_t(i)});
        std::sort(pending_.begin(), pending_.end());
        for (const Pending& p : pending_) {
            const Quad& q = quads[p.index];
            batcher.AddQuad(q.texture, q.corners, q.uv, q.tint);
        }
    }
}

void DrawList::Clear() {
    for (Layer& layer : layers_) {
        layer.quads.clear();
        layer.sorted = true;
    }
    // Orders no longer used would otherwise pile up over a long session.
    if (layers_.size() > 64) layers_.clear();
    // Must be reset, since the layer it pointed to may just have been destroyed.
    current_ = nullptr;
    group_ = 0;
    size_ = 0;
}

}  // namespace tv
