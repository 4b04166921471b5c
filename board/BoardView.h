#pragma once
// How the board gets drawn. A CellPainter on the cell holder draws the cells from the board's
// arrays, only those the camera sees; when the camera is so far out that a cell
// covers fewer than kPictureBelowPixels screen pixels, the layer is switched off and one
// picture of the board (one texel per cell, the cells' face colours, kept up to date as faces
// change) is drawn instead. At that size numbers are too small to be drawn at all and borders
// are under half a pixel wide; what the picture leaves out is that faint outline (and, for
// round or pointed cell shapes, the gaps between cells), while it spares the frame drawing
// tens of thousands of cells.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tv {

class BoardCells;
class Camera;
class CellPainter;
class DynamicPicture;
class GameObject;
class SpriteRenderer;

class BoardView {
public:
    static constexpr float kPictureBelowPixels = 8;

    BoardView();
    // A copy (a cloned board) starts without cells of its own.
    BoardView(const BoardView&);
    BoardView& operator=(const BoardView&) = delete;
    ~BoardView();

    // Sets up a width x height grid on `holder`, whose local unit square [x, x+1) x [y, y+1)
    // is cell (x, y), drawing `cells` (which must outlive the view or see Clear first).
    void Build(GameObject* holder, int width, int height, const BoardCells* cells);
    // Puts the painter on `holder` ahead of the first board, drawing nothing yet. Components
    // come from pools made on first use; the board's screen makes this one with the rest of
    // its objects rather than in the middle of play.
    void Prepare(GameObject* holder);
    void SetFace(int x, int y, Color face);
    void Clear();

    // Picks the way of drawing for the camera's current zoom.
    void Sync(const Camera& camera);
    bool ShowsPicture() const { return pictureShown_; }
    const DynamicPicture* Picture() const { return picture_.get(); }
    CellPainter* Layer() const;

private:
    void HidePicture();

    ObjRef holder_;
    ObjRef pictureObject_;
    std::unique_ptr<DynamicPicture> picture_;
    bool pictureShown_ = false;
};

}  // namespace tv
