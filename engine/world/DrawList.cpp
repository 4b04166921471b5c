#include "engine/world/DrawList.h"

#include <algorithm>

namespace tv {

void DrawList::Add(TextureId texture, const DrawBatcher::Corners& corners, const Rect& uv,
                   Color tint) {
    order_.push_back({key_, static_cast<std::uint32_t>(quads_.size())});
    quads_.push_back({texture, corners, uv, tint});
}

void DrawList::Emit(DrawBatcher& batcher) {
    // Renderers are walked in registry order, which is mostly creation order already; the sort
    // runs only when some key went backwards.
    if (!std::is_sorted(order_.begin(), order_.end())) std::sort(order_.begin(), order_.end());
    for (const Order& o : order_) {
        const Quad& q = quads_[o.index];
        batcher.AddQuad(q.texture, q.corners, q.uv, q.tint);
    }
}

void DrawList::Clear() {
    quads_.clear();
    order_.clear();
}

}  // namespace tv
