/*
 * Switches a board between two renderers: the cell painter up close and a one-texel-per-cell
 * picture from afar. Build sets up both and starts with the cells; SetFace then keeps the picture
 * current even while it is hidden, so Sync can swap by enabling one and disabling the other.
 * Before Build and after Clear there is no picture, and SetFace and Sync do nothing.
 */
#include "board/BoardView.h"

#include "board/CellPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/SpriteRenderer.h"

namespace tv {

namespace {
constexpr int kPictureSorting = -1;  // where the cells' faces are drawn
}

BoardView::BoardView() = default;
BoardView::BoardView(const BoardView&) {}

BoardView::~BoardView() {
    // The picture's renderer points into the picture; it must not draw it once it is gone.
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
}

CellPainter* BoardView::Layer() const {
    GameObject* h = holder_.Get();
    return h ? h->GetComponent<CellPainter>() : nullptr;
}

void BoardView::Prepare(GameObject* holder) {
    if (!holder || holder->GetComponent<CellPainter>()) return;
    // A holder that is still alive is kept; Build is what replaces it.
    if (!holder_.Get()) holder_ = holder;
    holder->AddComponent<CellPainter>();
}

void BoardView::Build(GameObject* holder, int width, int height, const BoardCells* cells) {
    holder_ = holder;
    if (!holder) return;
    CellPainter* painter = holder->GetComponent<CellPainter>();
    if (!painter) painter = holder->AddComponent<CellPainter>();
    painter->SetCells(cells);
    painter->SetEnabled(true);
    Redraw::Mark();

    // This frees any earlier picture, so a reused renderer must be given the new sprite below
    // before anything draws.
    picture_ = std::make_unique<DynamicPicture>(width, height);
    GameObject* obj = pictureObject_.Get();
    if (!obj) {
        obj = holder->GetWorld().Create("BoardPicture");
        obj->AddComponent<SpriteRenderer>();
        pictureObject_ = obj;
    }
    // One texel per cell, centred on the board, following the holder's placement.
    obj->SetPosition(Vec3(holder->TransformPoint({width * 0.5f, height * 0.5f}), 0));
    // The world scale is copied because nothing here makes the picture object a child of the
    // holder.
    const Vec2 scale = holder->LossyScale();
    obj->SetLocalScale({scale.x, scale.y, 1});
    auto* r = obj->GetComponent<SpriteRenderer>();
    r->sprite = &picture_->GetSprite();
    r->sortingOrder = kPictureSorting;
    // Start from the cells, with the flag matching the renderers, so the next Sync compares
    // against the true state.
    HidePicture();
}

void BoardView::SetFace(int x, int y, Color face) {
    if (picture_) picture_->SetPixel(x, y, face);
}

void BoardView::Clear() {
    HidePicture();
    if (CellPainter* painter = Layer()) painter->SetCells(nullptr);
    // The renderer must let go of the sprite before the picture that owns it is freed.
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
    picture_.reset();
}

void BoardView::HidePicture() {
    pictureShown_ = false;
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    if (CellPainter* layer = Layer()) layer->SetEnabled(true);
}

void BoardView::Sync(const Camera& camera) {
    if (!picture_) return;
    const float size = camera.orthographicSize;
    // The orthographic size is half the view's height, and a cell counts as one world unit. With
    // 1080 pixels, size 60 gives 9 and keeps the cells; size 80 gives 6.75 and picks the picture.
    const float cellPixels = size > 0 ? float(camera.PixelHeight()) / (2 * size) : 0;
    const bool usePicture = cellPixels < kPictureBelowPixels;
    if (usePicture == pictureShown_) return;
    if (!usePicture) {
        HidePicture();
        return;
    }
    pictureShown_ = true;
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    if (CellPainter* layer = Layer()) layer->SetEnabled(false);
}

}  // namespace tv
