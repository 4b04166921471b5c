/*
 * Keeps renderers in a grid of slots, so that a frame visits only the cells near the view. SetCell
 * moves a cell object's renderers from the shared list into that cell's slots, and Release hands
 * them back. Submit asks CellRange for the visible cells and submits what their slots hold. Each
 * adopted renderer's layer_ and slot_ must mirror its entry in slots_. Resize sets up the grid and
 * empties it, so it comes before SetCell.
 */
#include "engine/world/TileLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/world/DrawList.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldView.h"
#include "platform/Log.h"

namespace tv {

TileLayer::TileLayer() : serial_(Renderer::nextSerial_++) {}

// The adopted renderers stay with the source, because a renderer's layer_ and slot_ can name only
// one place.
TileLayer::TileLayer(const TileLayer& o)
    : ComponentT<TileLayer>(o),
      margin(o.margin),
      serial_(Renderer::nextSerial_++),
      enabled_(o.enabled_) {}

TileLayer::~TileLayer() {
    ReleaseAll();
    if (registered_) std::erase(layers_, this);
}

void TileLayer::OnAttach() {
    if (!registered_) layers_.push_back(this);
    registered_ = true;
}

void TileLayer::OnDetach() {
    ReleaseAll();
    if (registered_) std::erase(layers_, this);
    registered_ = false;
}

void TileLayer::Resize(int width, int height, Vec2 cellOrigin, Vec2 cellSize) {
    Redraw::Mark();
    // Must run before slots_ is reassigned, or the adopted renderers would keep a layer_ and slot_
    // that no longer match the grid.
    ReleaseAll();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    origin_ = cellOrigin;
    // CellRange divides by the cell size, so a zero or negative side becomes 1.
    cellSize_ = {cellSize.x > 0 ? cellSize.x : 1, cellSize.y > 0 ? cellSize.y : 1};
    slots_.assign(std::size_t(width_) * std::size_t(height_) * kSlotsPerCell, nullptr);
}

void TileLayer::SetCell(int x, int y, GameObject* cell) {
    Redraw::Mark();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning("TileLayer: cell " + std::to_string(x) + "," + std::to_string(y) +
                     " is outside the grid");
        return;
    }
    // Runs before the null check, so passing a null cell empties the place.
    ClearCell(x, y);
    if (!cell) return;
    static std::vector<Renderer*> found;  // reused: a board adopts its cells in one go
    found.clear();
    cell->GetComponentsInChildren(found, true);
    const std::size_t base = SlotBase(x, y);
    int k = 0;
    for (Renderer* r : found) {
        if (k == kSlotsPerCell) {
            Log::Warning("TileLayer: cell " + cell->Name() + " has more renderers than " +
                         std::to_string(kSlotsPerCell) + "; the rest are drawn uncut");
            break;
        }
        // Release can put the renderer back in the shared list, so Unregister has to follow it;
        // the other way round it could be drawn twice.
        if (r->layer_) r->layer_->Release(r);
        r->Unregister();
        r->layer_ = this;
        r->slot_ = static_cast<std::int32_t>(base + std::size_t(k));
        slots_[base + std::size_t(k)] = r;
        ++k;
        ++adopted_;
    }
}

void TileLayer::ClearCell(int x, int y) {
    Redraw::Mark();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t base = SlotBase(x, y);
    for (std::size_t k = 0; k < kSlotsPerCell; ++k)
        if (Renderer* r = slots_[base + k]) Release(r);
}

void TileLayer::Release(Renderer* r) {
    if (r->layer_ != this) return;
    slots_[static_cast<std::size_t>(r->slot_)] = nullptr;
    r->layer_ = nullptr;
    r->slot_ = -1;
    --adopted_;
    // A renderer that is still alive goes back to being drawn the ordinary way.
    if (r->attached_) r->Register();
}

void TileLayer::ReleaseAll() {
    // The count spares a layer without renderers the walk over its whole grid.
    if (adopted_ == 0) return;
    for (Renderer* r : slots_)
        if (r) Release(r);
}

bool TileLayer::CellRange(const Rect& world, int& x0, int& y0, int& x1, int& y1) const {
    if (width_ == 0 || height_ == 0) return false;
    const Affine inv = gameObject() ? gameObject()->WorldMatrix().Inverse() : Affine{};
    const Rect local = inv.Bounds(world);
    const float lx0 = local.x, lx1 = local.xMax(), ly0 = local.y, ly1 = local.yMax();
    auto cellOf = [](float v, float origin, float size) {
        // Clamp before converting: a far-away camera must not overflow the int.
        return std::clamp(std::floor((v - origin) / size), -1e6f, 1e6f);
    };
    // With origin 0, cell size 1 and margin 1, a view from 2.3 to 5.7 covers cells 2 to 5 and
    // yields 1 to 6, cut to the grid. A view wholly outside leaves the start above the end, which
    // returns false.
    x0 = std::max(0, int(cellOf(lx0, origin_.x, cellSize_.x)) - margin);
    y0 = std::max(0, int(cellOf(ly0, origin_.y, cellSize_.y)) - margin);
    x1 = std::min(width_ - 1, int(cellOf(lx1, origin_.x, cellSize_.x)) + margin);
    y1 = std::min(height_ - 1, int(cellOf(ly1, origin_.y, cellSize_.y)) + margin);
    return x0 <= x1 && y0 <= y1;
}

std::size_t TileLayer::Submit(const WorldView& view, DrawList& list) const {
    int x0, y0, x1, y1;
    if (!CellRange(view.visible, x0, y0, x1, y1)) return 0;
    std::size_t drawn = 0;
    list.BeginGroup(serial_);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const std::size_t base = SlotBase(x, y);
            for (std::size_t k = 0; k < kSlotsPerCell; ++k) {
                const Renderer* r = slots_[base + k];
                // Submit expects a shown renderer, so IsShown is tested first.
                if (r && r->IsShown() && r->Submit(view, list)) ++drawn;
            }
        }
    }
    list.EndGroup();
    return drawn;
}

}  // namespace tv
