#pragma once
// The quads of one world frame, each with its sort key, put in draw order and handed to a
// DrawBatcher. Keys are (sortingOrder, renderer serial); quads of one renderer keep the order
// they were added in. The buffers keep their capacity, so a steady frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class DrawList {
public:
    // Later quads belong to this renderer position in the draw order.
    void SetKey(int sortingOrder, std::uint32_t serial) {
        key_ = (std::uint64_t(std::uint32_t(sortingOrder) ^ 0x80000000u) << 32) | serial;
    }
    void Add(TextureId texture, const DrawBatcher::Corners& corners, const Rect& uv, Color tint);

    // Sorts (only when needed) and appends every quad to the batcher in draw order.
    void Emit(DrawBatcher& batcher);
    void Clear();
    std::size_t Size() const { return quads_.size(); }

private:
    struct Quad {
        TextureId texture;
        DrawBatcher::Corners corners;
        Rect uv;
        Color tint;
    };
    struct Order {
        std::uint64_t key;
        std::uint32_t index;
        bool operator<(const Order& o) const {
            return key != o.key ? key < o.key : index < o.index;
        }
    };
    std::uint64_t key_ = 0;
    std::vector<Quad> quads_;
    std::vector<Order> order_;
};

}  // namespace tv
