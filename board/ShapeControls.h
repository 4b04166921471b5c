#pragma once
// The four cell shapes: their face and border sprites, the markers that show the current one
// on the play screen and on the completion card, the shape buttons of both, the card's reset
// to plain squares, and the shapes drawer. At most one of the two drawers (shapes, power-ups)
// is open: while one is, the other's button is hidden, and it comes back 0.2 s after the drawer
// shuts, once the closing slide is mostly over.
//   <level>_CurrentShapeGP  the shape word of the button pressed (play or completion card)
//   board/CellShapes.cpp        the shapes, their sprites, markers and buttons
//   board/ShapeDrawerToggle.cpp the drawer
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "common/Installed.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tv {

class Behaviour;
class PlayControls;
class PlayState;
struct Sprite;

class ShapeControls : public Installed<ShapeControls> {
public:
    // Cell shapes, in the order their names are tested.
    static constexpr std::array<std::string_view, 4> kShapeNames{"Square", "Circle", "Triangle",
                                                                 "Polygon"};
    static constexpr const char* kShapesOpen = "ShapesOpen";
    static constexpr const char* kShapesClose = "ShapesClose";
    static constexpr float kDrawerButtonDelay = 0.2f;

    // `host` runs the delayed calls (shared by name with the power drawer).
    ShapeControls(Behaviour& host, PlayControls& controls, PlayState& play)
        : host_(&host), controls_(&controls), play_(&play) {}

    const Sprite* ShapeSqaure = nullptr;
    const Sprite* ShapeBorderSquare = nullptr;
    const Sprite* ShapeCircle = nullptr;
    const Sprite* ShapeBorderCircle = nullptr;
    const Sprite* ShapeTriangle = nullptr;
    const Sprite* ShapeBorderTriangle = nullptr;
    const Sprite* ShapePolygon = nullptr;
    const Sprite* ShapeBorderPolygon = nullptr;
    ObjRef ActiveSquareGP, ActiveCircleGP, ActiveTriangleGP, ActivePolygonGP;
    ObjRef LevelCompleteActiveSquare, LevelCompleteActiveCircle, LevelCompleteActiveTriangle,
        LevelCompleteActivePolygon;
    // The cell template's own square, which the completion card's reset brings back.
    const Sprite* DefaultSquarePixel = nullptr;
    // Where a cell's number sits on each face, and its size (world units), so it stays inside
    // a narrow shape such as the triangle; a face not listed leaves the number as it is.
    struct NumberPlace {
        const Sprite* face = nullptr;
        Vec2 at{0.5f, 0.5f};
        float size = 0;
    };
    std::vector<NumberPlace> numberPlaces;
    static const NumberPlace* NumberPlaceFor(const Sprite* face);
    // The completion card's shape markers (the second child of each of its shape buttons).
    std::vector<ObjRef> ActiveShapes;
    // The fill bursts, one template a shape.
    ObjRef ColorBlastFXSquare, ColorBlastFXCircle, ColorBlastFXTriangle, ColorBlastFXPolygon;
    // The shapes drawer (its DrawerAnimator runs ShapesOpen and ShapesClose).
    ObjRef ShapesCollapseAnim;

    // The finished picture in another shape is captured again; the level flow does that.
    std::function<void()> recaptureFinished;

    // The registry's shape sprites for every slot the layout left empty.
    void UseDefaultSprites();

    // 0..3 for "Square", "Circle", "Triangle", "Polygon"; -1 for anything else.
    static int ShapeIndex(std::string_view name);
    const Sprite* ShapeSprite(int shape) const;
    const Sprite* ShapeBorderSprite(int shape) const;
    GameObject* ColorBlastTemplate(int shape) const;
    // Shows the play and completion-card markers of one shape and hides the other six.
    void ShowShapeMarkers(int shape);

    // The shape buttons. Each reads the pressed button as the event system's selected element.
    void changeShapeInGameplay();
    void changePixelShape();
    void ResetShape();

    void btnToggleShapes();
    bool ShapesDrawerOpen() const;
    // 0.2 s after the shapes drawer shut: the power drawer and its button come back.
    void showPowerButton();
    // Shuts the shapes drawer if it is open (the level flow collapses both drawers).
    void CollapseShapesDrawer();

private:
    std::array<ObjRef*, 8> ShapeMarkers();

    Behaviour* host_;
    PlayControls* controls_;
    PlayState* play_;
};

}  // namespace tv
