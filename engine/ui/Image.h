#pragma once
// A sprite (or a plain colour when there is no sprite) drawn in the object's rectangle:
// stretched (Simple), 9-sliced by the sprite's border (Sliced), or partly shown by a fill
// amount (Filled) from one side (Horizontal) or around the centre (Radial360).
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuad.h"

namespace tv {

class Image : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    // Horizontal: where the filled part starts. Radial360: where the sweep starts.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    // A shape from the renderer's own shape texture, used when no sprite is set.
    enum class Shape { Rect, Circle };

    Sprite sprite;
    Shape shape = Shape::Rect;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // an OriginHorizontal or Origin360 value
    float fillAmount = 1;
    bool fillClockwise = true;
    // Keeps the sprite's width:height inside the rectangle (Simple and Filled).
    bool preserveAspect = false;

    void Paint(UiPainter& painter) override;

protected:
    void StampFields(DrawStamp& stamp) const override;

public:
    Vec2 PreferredSize() const override;
    // Sizes the rectangle to the sprite's pixel size (1 texel = 1 canvas unit).
    void SetNativeSize();

    // What the geometry is built from; Paint fills it from the fields and the painter.
    struct GeometryInput {
        Rect rect;              // local units
        Rect uv{0, 0, 1, 1};    // sprite's uv
        Vec2 spriteSize;        // texels (for aspect and borders)
        Vec4 border;            // texels: left, bottom, right, top
        float borderScale = 1;  // canvas units per border texel
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        float fillAmount = 1;
        bool fillClockwise = true;
        bool preserveAspect = false;
    };
    // Appends the quads of the image; pure geometry, so tests can check it without a screen.
    static void BuildGeometry(const GeometryInput& in, std::vector<UiQuad>& out);

protected:
    // Lets a subclass supply its own sprite (a rounded panel draws from the shape texture).
    virtual GeometryInput MakeGeometryInput(UiPainter& painter, TextureId& texture) const;

private:
    std::vector<UiQuad> scratch_;  // reused every frame
};

}  // namespace tv
