#pragma once
// Draws a board's cells from its arrays (BoardCells): for each cell in the camera's view its
// face, its border and its number, with the looks BoardCells::LookOf gives them, through one
// face, one border and one label renderer that belong to no object and are set up anew for each
// cell. It sits on the cell holder, whose local unit square [x, x+1) x [y, y+1) is cell (x, y),
// so the holder may be moved and scaled. Hidden (SetEnabled(false)) while the board is drawn as
// one picture.
//
// Draw order: by sortingOrder as everywhere; within one order the cells draw together, column
// by column from the left, each from the bottom, placed where the painter was created among
// other renderers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardCells.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace tv {

class CellPainter : public ComponentT<CellPainter, Renderer> {
public:
    // A shape bigger than its cell may be cut at the view's edge by up to this many cells.
    static constexpr int kMargin = 1;

    CellPainter() = default;
    // A copy (a cloned board) draws nothing until it is given cells.
    CellPainter(const CellPainter& o) : ComponentT<CellPainter, Renderer>(o) {}

    // The cells to draw (kept by the board, which outlives its holder's painter or clears it).
    void SetCells(const BoardCells* cells) { cells_ = cells; }
    // The range of cells inside `world` (inclusive); false when none.
    bool CellRange(const Rect& world, int& x0, int& y0, int& x1, int& y1) const;
    bool Submit(const WorldView& view, DrawList& list) const override;

private:
    void StampFields(DrawStamp& stamp) const override;
    // The holder's matrix and each part's at cell (0, 0).
    struct Placed {
        Affine holder, face, border, number;
    };
    void SubmitCell(const Placed& at0, int x, int y, std::size_t at, float opacity,
                    const WorldView& view, DrawList& list, std::size_t& drawn) const;

    const BoardCells* cells_ = nullptr;
    // Set up for each cell in turn; never attached, so never on the world's renderer list.
    mutable SpriteRenderer face_, border_;
    mutable TextMesh number_;
    // The frame's looks of the last cell drawn.
    mutable bool numbersReadable_ = false;
    mutable int lastNumber_ = 0;
    mutable BoardCells::State lastState_ = BoardCells::State::Unfilled;
    mutable const BoardCells::Look* lastLook_ = nullptr;
    mutable int textNumber_ = 0;  // whose digits number_.text holds
    // The looks of each number in each state, worked out once a frame (for the first few
    // thousand numbers: a photo board's million colours would not fit the cache).
    static constexpr std::size_t kStates = 5;
    static constexpr std::size_t kCachedLooks = 4096 * kStates;
    const BoardCells::Look& LookFor(int number, BoardCells::State state, float opacity) const;
    mutable std::vector<BoardCells::Look> looks_;
    mutable std::vector<std::uint32_t> lookFrames_;
    mutable BoardCells::Look uncached_;
    mutable std::uint32_t frame_ = 0;
};

}  // namespace tv
