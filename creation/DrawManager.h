#pragma once
// The pixel editor: the three grids, the tools (draw, erase, fill), the palette row of colour
// buttons with the colour picker, and the pointer on the grid (tap, long press, drag painting).
// One object on the main screen; the editor is open from GameManager::btnDraw16/32/64 until the
// main screen is reloaded.
//
// Pointer on the grid, every frame: a press on a cell makes it currrentPixel and starts the
// long-press countdown (0.15 s); held still until it ends (a mouse exactly, a finger within a
// few pixels), the press arms drag painting (canPaint) and paints (draw) or erases the cell;
// from then on every cell the held pointer enters gets the tool. A release where the press
// was (by the same measure), not over the interface, is a tap. The cells are found from the
// pointer's world point, so they need no colliders.
//
// Added colours live in the store: newColorID counts every colour ever added, Color_<i>_R/G/B
// hold them and <i>_isAvailable is "No" once one is removed (its index is never reused).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class Camera;
class DrawPixel;
class Image;

class DrawManager : public SingletonBehaviour<DrawManager> {
public:
    static constexpr float kLongPress = 0.15f;
    static constexpr float kSet1stColorDelay = 0.01f;
    static constexpr const char* kLayoutColorName = "btnColor";

    Color CurentColor = Color::Black();
    bool canPaint = false;
    float paintTimer = kLongPress;
    bool startLongPress = false;
    Vec3 lastMousePos;
    Ref<DrawPixel> currrentPixel;
    ObjRef activeDraw, activeErase, activeFill;
    ObjRef grid16x16, grid32x32, grid64x64;
    ObjRef ColorPickerObj;
    ObjRef ColorButtonContainer;
    Ref<Image> ResultColor;
    bool _draw = true, _Erase = false, _Fill = false;
    std::vector<Ref<DrawPixel>> allNear;
    ObjRef currentGrid;
    ObjRef ColorButtonPrefab;  // the template of added colour buttons ("Color", "Active")
    // The colour button a long press is removing (DeleteColor's triggering object).
    ObjRef pressedColorButton;

    // --- tools and colours (bound to the bar's buttons)
    void btnDraw();
    void btnErase();
    void btnFill();
    void SelectColor();
    void btnColorPicker();
    void btnSelectColorFromColorPicker();
    void saveColor(Color color);
    void getSavedColors();
    void DeleteColor();
    void set1stColor();
    void btnClearAll();

    ObjRef CellTemplate;  // an empty editor cell (DrawPixel and its sprite renderer)
    // The grid of `side` cells a side, or null.
    GameObject* Grid(int side) const;
    // The same grid with its cells, which are made the first time it opens: a reload of the
    // main screen then does not pay for 5,376 cells the player may never draw on.
    GameObject* PrepareGrid(int side);
    // Taps and long presses reach the cells only while the save prompt and the picker are hidden.
    bool CanTouchCells() const;
    static bool SamePosition(Vec3 a, Vec3 b);
    // The pointer at `a` still counts as where it was pressed (`b`): exactly for a mouse,
    // within a small slop for a finger (common/StillPointer.h).
    static bool SamePosition(Vec2 a, Vec3 b);
    // The fill's shared list: a cell joins once; PaintCollected paints them all and empties it.
    void Collect(DrawPixel* cell);
    void PaintCollected();
    // The cell of the open grid under a screen point, or null.
    DrawPixel* CellAt(Vec2 screen) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SelectTool(bool draw, bool erase, bool fill);
    void MarkOnly(GameObject* button);  // the "Active" marker of one palette child
    GameObject* MakeColorButton(Color color, const std::string& name, bool active);
    void EnterAlong(Vec2 from, Vec2 to);
    void Pressed(Vec2 pointer, bool overInterface);
    void Released(Vec2 pointer, bool overInterface);
    Ref<DrawPixel> hovered_;  // the cell under the held pointer
    Vec2 lastPointer_;
};

}  // namespace tv
