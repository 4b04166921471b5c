#include "board/CellPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "board/PanZoom.h"
#include "engine/core/GameObject.h"
#include "engine/world/DrawList.h"
#include "engine/world/WorldView.h"

namespace tv {

namespace {

// A part's matrix at cell (0, 0) moved to cell (x, y): the holder's axes times the place.
Affine Moved(const Affine& at0, const Affine& holder, int x, int y) {
    Affine m = at0;
    m.tx += holder.a * float(x) + holder.c * float(y);
    m.ty += holder.b * float(x) + holder.d * float(y);
    return m;
}

}  // namespace

void CellPainter::StampFields(DrawStamp& stamp) const {
    // Whoever changes a cell marks the frame (Redraw::Mark); the painter's own fields are
    // only which cells it draws.
    stamp.Add(cells_ != nullptr);
}

bool CellPainter::CellRange(const Rect& world, int& x0, int& y0, int& x1, int& y1) const {
    if (!cells_ || cells_->Width() == 0 || cells_->Height() == 0) return false;
    const Affine inv = gameObject() ? gameObject()->WorldMatrix().Inverse() : Affine{};
    const Rect local = inv.Bounds(world);
    const float lx0 = local.x, lx1 = local.xMax(), ly0 = local.y, ly1 = local.yMax();
    // Clamp before converting: a far-away camera must not overflow the int.
    auto cellOf = [](float v) { return int(std::clamp(std::floor(v), -1e6f, 1e6f)); };
    x0 = std::max(0, cellOf(lx0) - kMargin);
    y0 = std::max(0, cellOf(ly0) - kMargin);
    x1 = std::min(cells_->Width() - 1, cellOf(lx1) + kMargin);
    y1 = std::min(cells_->Height() - 1, cellOf(ly1) + kMargin);
    return x0 <= x1 && y0 <= y1;
}

bool CellPainter::Submit(const WorldView& view, DrawList& list) const {
    int x0, y0, x1, y1;
    if (!gameObject() || !CellRange(view.visible, x0, y0, x1, y1)) return false;
    const BoardCells& cells = *cells_;
    const Affine& holder = gameObject()->WorldMatrix();
    const float opacity = PanZoom::Instance ? PanZoom::Instance->TextOpacity : 0;
    face_.sprite = cells.parts.face;
    border_.sprite = cells.parts.border;
    number_.characterSize = cells.parts.numberSize;
    number_.anchor = cells.parts.anchor;
    number_.sortingOrder = std::int16_t(cells.parts.numberOrder);
    // Each part's matrix at the first cell, once a frame; a cell only moves it.
    const Placed at0{holder, holder * cells.parts.faceLocal, holder * cells.parts.borderLocal,
                     holder * cells.parts.numberLocal};
    // Numbers too small to read are not drawn at all (TextMesh would drop each one anyway).
    numbersReadable_ =
        view.text && cells.parts.numberSize * at0.number.Scale().y * view.pixelsPerUnit >=
                         float(TextMesh::kMinPixelSize);
    lastNumber_ = 0;
    ++frame_;
    // The looks table may grow (and move) during the frame; the last look is found again.
    lastLook_ = nullptr;
    std::size_t drawn = 0;
    list.BeginGroup(Serial());
    const std::size_t height = std::size_t(cells.Height());
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            const std::size_t at = std::size_t(x) * height + std::size_t(y);
            if (!cells.Has(at) || cells.Hidden(at)) continue;
            SubmitCell(at0, x, y, at, opacity, view, list, drawn);
        }
    list.EndGroup();
    return drawn > 0;
}

const BoardCells::Look& CellPainter::LookFor(int number, BoardCells::State state,
                                             float opacity) const {
    const BoardCells& cells = *cells_;
    const std::size_t slot = std::size_t(number) * kStates + std::size_t(state);
    if (slot >= kCachedLooks) {
        uncached_ = BoardCells::LookOf(state, cells.ColorOfNumber(number), opacity, cells.parts);
        return uncached_;
    }
    if (looks_.size() <= slot) {
        looks_.resize(slot + 1);
        lookFrames_.resize(slot + 1, 0);
    }
    if (lookFrames_[slot] != frame_) {
        looks_[slot] = BoardCells::LookOf(state, cells.ColorOfNumber(number), opacity, cells.parts);
        lookFrames_[slot] = frame_;
    }
    return looks_[slot];
}

void CellPainter::SubmitCell(const Placed& at0, int x, int y, std::size_t at, float opacity,
                             const WorldView& view, DrawList& list, std::size_t& drawn) const {
    const BoardCells& cells = *cells_;
    // Runs of one number in one state are the rule: their looks and digits are worked out once.
    const int number = cells.Number(at);
    const BoardCells::State state = cells.StateOf(at);
    if (number != lastNumber_ || state != lastState_) {
        lastLook_ = &LookFor(number, state, opacity);
        lastState_ = state;
        lastNumber_ = number;
    }
    const BoardCells::Look& look = *lastLook_;
    face_.color = look.face;
    face_.sortingOrder = std::int16_t(look.faceOrder);
    drawn += face_.SubmitAt(Moved(at0.face, at0.holder, x, y), view, list);
    if (look.borderShown) {
        border_.color = look.border;
        border_.sortingOrder = std::int16_t(look.borderOrder);
        drawn += border_.SubmitAt(Moved(at0.border, at0.holder, x, y), view, list);
    }
    if (!look.numberShown || look.ink.a <= 0) return;
    const GameObject* moved = cells.NumberObject(at);
    if (!moved && !numbersReadable_) return;
    if (number != textNumber_) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        number_.text.assign(digits, end);
        textNumber_ = number;
    }
    number_.color = look.ink;
    number_.bold = look.bold;
    // A number something moves (the hint's pulse) is drawn where its object is, and may be
    // readable where the others are not.
    if (moved)
        drawn += number_.SubmitAt(moved->WorldMatrix(), view, list);
    else
        drawn += number_.SubmitAt(Moved(at0.number, at0.holder, x, y), view, list);
}

}  // namespace tv
