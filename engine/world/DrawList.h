#pragma once
// The quads of one world frame put in draw order and handed to a DrawBatcher. Order: ascending
// sortingOrder, then renderer serial (creation order); quads with equal keys keep the order they
// were added in (the glyphs of a label, the cells of a TileLayer group).
//
// Quads go straight into one list per sortingOrder (a frame has a handful of orders), each
// remembering whether its serials ever went backwards; only such a list is sorted. A board's
// tens of thousands of quads thus cost no comparison sort and are read back in memory order.
// The lists keep their capacity, so a steady frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class DrawList {
public:
    // Later quads belong to this renderer's place in the draw order.
    void SetKey(int sortingOrder, std::uint32_t serial);
    // Until EndGroup, every key takes this serial instead of the renderer's: the group's quads
    // of one order draw together, in the order they are added.
    void BeginGroup(std::uint32_t serial) { group_ = serial; }
    void EndGroup() { group_ = 0; }

    void Add(TextureId texture, const DrawBatcher::Corners& corners, const Rect& uv, Color tint);

    // Appends every quad to the batcher in draw order.
    void Emit(DrawBatcher& batcher);
    void Clear();
    std::size_t Size() const { return size_; }

private:
    struct Quad {
        TextureId texture;
        DrawBatcher::Corners corners;
        Rect uv;
        Color tint;
        std::uint32_t serial;
    };
    struct Layer {
        int order = 0;
        std::vector<Quad> quads;
        bool sorted = true;  // serials never went backwards
    };
    struct Pending {
        std::uint32_t serial, index;
        bool operator<(const Pending& o) const {
            return serial != o.serial ? serial < o.serial : index < o.index;
        }
    };

    std::vector<Layer> layers_;     // in no particular order; Emit visits them by order
    std::vector<Layer*> visit_;     // scratch: the layers in ascending order
    std::vector<Pending> pending_;  // scratch: one unsorted layer's order
    Layer* current_ = nullptr;
    std::uint32_t serial_ = 0;
    std::uint32_t group_ = 0;
    std::size_t size_ = 0;
};

}  // namespace tv
