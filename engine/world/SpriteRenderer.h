#pragma once
// Draws a sprite at its object: centred on the sprite's pivot, sized by the sprite's WorldSize()
// (pixel size / pixelsPerUnit) times the object's world scale, turned by its rotation, tinted by
// `color`. The component holds only what a frame reads: a sprite pointer, a colour and the
// renderer's order and flags.
//
// `sprite` points at a sprite that outlives the renderer: one from Assets (kept for the whole
// program) or a DynamicPicture's (kept while the picture lives). Null or invalid draws nothing.
#include "engine/assets/Sprite.h"
#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/world/Renderer.h"

namespace tv {

class SpriteRenderer : public ComponentT<SpriteRenderer, Renderer> {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();

    // The sprite's size in world units, the object's scale included (zero without a sprite).
    Vec2 WorldSize() const;
    // The four corners in world units: bottom-left, bottom-right, top-right, top-left.
    void WorldCorners(Vec2 out[4]) const;
    // The same corners had the object the world matrix `m`.
    void CornersUnder(const Affine& m, Vec2 out[4]) const;

    bool Submit(const WorldView& view, DrawList& list) const override;
    // Submit as if the object had the world matrix `m`: one renderer, attached to no object,
    // can draw a whole grid's cells (a board's cells keep no renderer each).
    bool SubmitAt(const Affine& m, const WorldView& view, DrawList& list) const;

private:
    void StampFields(DrawStamp& stamp) const override;
};

}  // namespace tv
