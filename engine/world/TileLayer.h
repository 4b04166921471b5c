#pragma once
// The fast path for a huge grid of cells (a 512 x 512 board is 262,144 cells with three parts
// each). Put a TileLayer on the object that holds the cells and give it each cell object: the
// layer adopts the cell's renderers (SpriteRenderer, TextMesh, anywhere in the cell's subtree,
// up to kSlotsPerCell of them), takes them off the world's renderer list, and each frame hands
// the draw pass only the cells inside the camera's view. The renderers keep working as usual:
// colours, sprites, sorting orders and shown/hidden still come from them every frame.
//
// How the board uses it:
//     auto* layer = PixelsHolder->AddComponent<TileLayer>();
//     layer->Resize(width, height);            // cell (x, y) covers holder-local
//                                              // [x, x+1) x [y, y+1) by default
//     ... clone each cell under PixelsHolder, then layer->SetCell(x, y, cell);
// When cells get smaller than a few pixels on the screen, hide the layer (SetEnabled(false))
// and draw a DynamicPicture of the board as one sprite instead (see DynamicPicture.h); show the
// layer again when zooming back in. Destroying a cell object removes it from the layer.
//
// Draw order: by sortingOrder as everywhere; within one order the layer's cells draw together,
// column by column from the left, each from the bottom (the order a board makes its cells in,
// so adopting them walks the slots in memory order), placed where the layer was created among
// other renderers.
//
// Cells are found from the camera's rectangle through the inverse of the holder's transform,
// so the holder may be moved and scaled. A renderer bigger than a cell may be cut at the view's
// edge by up to `margin` cells.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Redraw.h"

namespace tv {

class DrawList;
class GameObject;
class Renderer;
struct WorldView;

class TileLayer : public ComponentT<TileLayer> {
public:
    static constexpr int kSlotsPerCell = 3;  // a board cell: face, border, number
    int margin = 1;

    TileLayer();
    // A copy starts empty: the cells it would point at belong to the original.
    TileLayer(const TileLayer& o);
    ~TileLayer() override;

    // Forgets every cell and sets the grid. cellOrigin is the holder-local corner of cell (0, 0),
    // cellSize the holder-local size of one cell.
    void Resize(int width, int height, Vec2 cellOrigin = {0, 0}, Vec2 cellSize = {1, 1});
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Adopts the renderers of `cell` (replacing what the cell held before). Out-of-range
    // coordinates are ignored with a warning.
    void SetCell(int x, int y, GameObject* cell);
    void ClearCell(int x, int y);
    int RendererCount() const { return adopted_; }

    void SetEnabled(bool enabled) {
        if (enabled != enabled_) Redraw::Mark();
        enabled_ = enabled;
    }
    bool IsEnabled() const { return enabled_; }

    // The range of cells inside `world` (inclusive); false when none.
    bool CellRange(const Rect& world, int& x0, int& y0, int& x1, int& y1) const;
    // Submits the shown renderers of the cells in view; returns how many drew something.
    std::size_t Submit(const WorldView& view, DrawList& list) const;

    void OnAttach() override;
    void OnDetach() override;
    static const std::vector<TileLayer*>& Active() { return layers_; }

private:
    friend class Renderer;
    void Release(Renderer* r);
    void ReleaseAll();

    static inline std::vector<TileLayer*> layers_;

    std::uint32_t serial_;  // the layer's place in the draw order
    int width_ = 0, height_ = 0;
    Vec2 origin_{0, 0}, cellSize_{1, 1};
    std::size_t SlotBase(int x, int y) const {
        return (std::size_t(x) * std::size_t(height_) + std::size_t(y)) * kSlotsPerCell;
    }
    std::vector<Renderer*> slots_;  // kSlotsPerCell per cell, column by column from the left
    int adopted_ = 0;
    bool enabled_ = true;
    bool registered_ = false;
};

}  // namespace tv
