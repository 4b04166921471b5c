/*
 * Turns a sprite and a world matrix into one tinted, textured quad in the draw list. Submit passes
 * its object's matrix, or the identity without an object, to SubmitAt, which takes the corners
 * from CornersUnder, converts them to pixels, culls them against the view and adds the quad.
 */
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/DrawList.h"
#include "engine/world/WorldView.h"

namespace tv {

void SpriteRenderer::StampFields(DrawStamp& stamp) const {
    stamp.Add(sprite).Add(color);
    // The sprite's own fields are stamped beside its pointer, so a sprite changed in place still
    // changes the stamp.
    if (sprite) stamp.Add(sprite->texture).Add(sprite->uv).Add(sprite->pixelSize);
}

Vec2 SpriteRenderer::WorldSize() const {
    if (!sprite) return {};
    const Vec2 size = sprite->WorldSize();
    const Vec2 scale = gameObject() ? gameObject()->LossyScale() : Vec2{1, 1};
    return {size.x * scale.x, size.y * scale.y};
}

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    CornersUnder(gameObject() ? gameObject()->WorldMatrix() : Affine{}, out);
}

void SpriteRenderer::CornersUnder(const Affine& m, Vec2 out[4]) const {
    const Vec2 size = sprite ? sprite->WorldSize() : Vec2{};
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // The pivot is a fraction of the size and lands on the local origin: size 2 x 1 with pivot
    // (0.5, 0) spans x -1 to 1 and y 0 to 1.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    out[0] = m.Apply(Vec2{x0, y0});
    out[1] = m.Apply(Vec2{x1, y0});
    out[2] = m.Apply(Vec2{x1, y1});
    out[3] = m.Apply(Vec2{x0, y1});
}

bool SpriteRenderer::Submit(const WorldView& view, DrawList& list) const {
    return SubmitAt(gameObject() ? gameObject()->WorldMatrix() : Affine{}, view, list);
}

bool SpriteRenderer::SubmitAt(const Affine& m, const WorldView& view, DrawList& list) const {
    if (!sprite || !sprite->texture || color.a <= 0) return false;
    Vec2 world[4];
    CornersUnder(m, world);
    // Top-left, top-right, bottom-right, bottom-left, as the batcher takes them.
    const DrawBatcher::Corners px{view.ToPixels(world[3]), view.ToPixels(world[2]),
                                  view.ToPixels(world[1]), view.ToPixels(world[0])};
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const Vec2& p : px) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (!view.Overlaps(x0, y0, x1, y1)) return false;
    list.SetKey(sortingOrder, Serial());
    // ForPixels may return another sprite, so texture and uv must both come from its result.
    const Sprite& drawn = sprite->ForPixels(std::max(x1 - x0, y1 - y0));
    list.Add(drawn.texture, px, drawn.uv, color);
    return true;
}

}  // namespace tv
