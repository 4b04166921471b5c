/*
 * Switches a board between two drawings of the same cells, a tile layer and a single picture, so
 * that one is enabled while the other is off. Build creates both and starts with the layer;
 * SetFace keeps the picture current even while hidden; Sync, given the camera, flips between them.
 * Objects are held through references checked at each use, so a destroyed holder or picture object
 * is skipped.
 */
#include "board/BoardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TileLayer.h"

namespace tv {

namespace {
constexpr int kPictureSorting = -1;  // where the cells' faces are drawn
}

BoardView::BoardView() = default;
// Copies no member, so the copy's destructor cannot clear the sprite of the original's picture.
BoardView::BoardView(const BoardView&) {}

BoardView::~BoardView() {
    // The picture's renderer points into the picture; it must not draw it once it is gone.
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
}

TileLayer* BoardView::Layer() const {
    GameObject* h = holder_.Get();
    return h ? h->GetComponent<TileLayer>() : nullptr;
}

void BoardView::Build(GameObject* holder, int width, int height) {
    holder_ = holder;
    if (!holder) return;
    TileLayer* layer = holder->GetComponent<TileLayer>();
    if (!layer) layer = holder->AddComponent<TileLayer>();
    layer->Resize(width, height);
    layer->SetEnabled(true);

    picture_ = std::make_unique<DynamicPicture>(width, height);
    // A second Build reuses the object and its renderer; only the picture is new.
    GameObject* obj = pictureObject_.Get();
    if (!obj) {
        obj = holder->GetWorld().Create("BoardPicture");
        obj->AddComponent<SpriteRenderer>();
        pictureObject_ = obj;
    }
    // One texel per cell, centred on the board, following the holder's placement.
    obj->SetPosition(Vec3(holder->TransformPoint({width * 0.5f, height * 0.5f}), 0));
    const Vec2 scale = holder->LossyScale();
    obj->SetLocalScale({scale.x, scale.y, 1});
    auto* r = obj->GetComponent<SpriteRenderer>();
    r->sprite = &picture_->GetSprite();
    r->sortingOrder = kPictureSorting;
    HidePicture();
}

void BoardView::AddCell(int x, int y, GameObject* cell) {
    if (TileLayer* layer = Layer()) layer->SetCell(x, y, cell);
}

void BoardView::SetFace(int x, int y, Color face) {
    if (picture_) picture_->SetPixel(x, y, face);
}

// The renderer lets go of the sprite before the picture that owns it is freed. The object stays
// for the next Build.
void BoardView::Clear() {
    HidePicture();
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
    picture_.reset();
}

void BoardView::HidePicture() {
    pictureShown_ = false;
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    if (TileLayer* layer = Layer()) layer->SetEnabled(true);
}

void BoardView::Sync(const Camera& camera) {
    if (!picture_) return;
    const float size = camera.orthographicSize;
    // Orthographic size is half the view's height: 960 pixels at size 60 give 960 / 120 = 8, which
    // keeps the layer, while size 64 gives 7.5 and picks the picture. A size of zero or less also
    // picks the picture.
    const float cellPixels = size > 0 ? float(camera.PixelHeight()) / (2 * size) : 0;
    const bool usePicture = cellPixels < kPictureBelowPixels;
    // Renderers are touched only when the choice changes.
    if (usePicture == pictureShown_) return;
    if (!usePicture) {
        HidePicture();
        return;
    }
    pictureShown_ = true;
    if (GameObject* o = pictureObject_.Get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    if (TileLayer* layer = Layer()) layer->SetEnabled(false);
}

}  // namespace tv
