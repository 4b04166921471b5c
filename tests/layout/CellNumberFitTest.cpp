// A cell's number stays inside its cell's face in every shape: two digits at the number's
// place and size, corner to corner, lie within the face's outline (less its border).
#include <gtest/gtest.h>

#include "board/Pixel.h"
#include "board/ShapeControls.h"
#include "engine/world/TextMesh.h"
#include "layout/CellShapeArt.h"
#include "layout/board/CellTemplate.h"
#include "library/ThumbnailFixture.h"

namespace tv::test {
namespace {

class CellNumberFitTest : public ThumbnailFixture {};

TEST_F(CellNumberFitTest, TwoDigitsFitInsideEveryFace) {
    Open("Level1");
    const Sprite* faces[] = {gm().ShapeSqaure, gm().ShapeCircle, gm().ShapeTriangle,
                             gm().ShapePolygon};
    const Sprite* borders[] = {gm().ShapeBorderSquare, gm().ShapeBorderCircle,
                               gm().ShapeBorderTriangle, gm().ShapeBorderPolygon};
    Pixel* cell = nullptr;
    for (const Ref<Pixel>& p : Game::Instance->Pixels)
        if ((cell = p.Get())) break;
    ASSERT_NE(cell, nullptr);
    for (int shape = 0; shape < 4; ++shape) {
        SCOPED_TRACE(std::string(ShapeControls::kShapeNames[size_t(shape)]));
        cell->changePixelShapeInGameplay(faces[shape], borders[shape]);
        const Vec3 at = cell->NumberPosition() - cell->gameObject()->Position();
        const float em = cell->NumberSize();
        EXPECT_GE(em, 0.3f) << "still readable";
        const float halfW = 2 * 0.56f * em / 2, halfH = 0.71f * em / 2;
        for (const Vec2 corner :
             {Vec2{-halfW, -halfH}, Vec2{halfW, -halfH}, Vec2{-halfW, halfH}, Vec2{halfW, halfH}}) {
            // The face's outline is drawn y down over the unit square; the cell's y is up.
            const Vec2 p{at.x + corner.x, 1 - (at.y + corner.y)};
            EXPECT_LE(CellShapeArt::Distance(shape, p), -CellShapeArt::kBorder * 0.5f)
                << "corner (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
}  // namespace tv::test
