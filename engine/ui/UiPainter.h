#pragma once
// What a graphic paints with during UiRenderer's pass: the object's world transform (canvas
// units to screen pixels, y up), the tint and alpha inherited down the tree, the clip of the
// scroll views above, and whether the object is drawn in grays. Graphics hand it quads in their
// own local units; it turns them into screen quads of the DrawBatcher (top-left origin).
#include <span>

#include "engine/assets/Sprite.h"
#include "engine/core/Affine.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UiQuad.h"

namespace tv {

class UiRenderer;
class GameObject;

class UiPainter {
public:
    UiPainter(UiRenderer& renderer, DrawBatcher& batcher, float screenHeight);

    // --- state, set by the renderer for each object
    struct State {
        GameObject* object = nullptr;
        Affine world;                 // local units -> screen pixels, bottom-left origin
        Color tint = Color::White();  // multiplies every colour (alpha included)
        DrawBatcher::Clip clip;       // top-left pixels
        float canvasScale = 1;        // screen pixels per canvas unit
        bool grayscale = false;
    };
    State& CurrentState() { return state_; }
    const State& CurrentState() const { return state_; }
    float CanvasScale() const { return state_.canvasScale; }

    // --- drawing
    // Quads in local units; the texture is swapped for its gray copy when the object is gray.
    void AddQuads(TextureId texture, std::span<const UiQuad> quads, Color color);
    // A laid-out text whose box's top-left corner is `boxTopLeft` in local units; the layout
    // was made at `pixelScale` pixels per local unit. Snapped to whole pixels when the object
    // is not rotated or scaled beyond its canvas, which keeps glyphs crisp.
    void AddText(const TextLayoutResult& layout, Vec2 boxTopLeft, float pixelScale);
    // One Material icon glyph rasterised at `pixelSize`, centred on `localCenter`.
    void AddIcon(char32_t codepoint, Vec2 localCenter, int pixelSize, Color color);

    // --- resources
    TextureId WhiteTexture() const;
    // Regions of the renderer's anti-aliased shape texture, stored at the size that suits a
    // radius of this many screen pixels.
    const Sprite& RoundedRectSprite(float pixelRadius) const;
    const Sprite& CircleSprite(float pixelRadius) const;
    // Screen pixels per local unit of the current object (its world scale).
    float PixelsPerUnit() const;
    TextureId ShapeTexture() const;
    UiRenderer& Renderer() { return renderer_; }

    // Screen corners (top-left origin) of a local point.
    Vec2 ToScreen(Vec2 local) const;

private:
    Color Final(Color c) const;
    // Whether the transform is a pure translation plus the canvas scale.
    bool IsAxisAlignedAtCanvasScale() const;
    void AddGlyph(TextureId texture, const Rect& pixelBox, const Rect& uv, Color color,
                  Vec2 originPixels, bool snapped, float pixelScale, Vec2 boxTopLeft);

    UiRenderer& renderer_;
    DrawBatcher& batcher_;
    float screenHeight_;
    State state_;
};

}  // namespace tv
