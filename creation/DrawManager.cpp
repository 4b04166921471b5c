// DrawManager: the tools and the pointer on the grid. The palette and the picker's colours are
// in creation/DrawPalette.cpp.
#include "creation/DrawManager.h"

#include <algorithm>
#include <cmath>

#include "board/PanZoom.h"
#include "common/SoundFX.h"
#include "common/StillPointer.h"
#include "creation/DrawPixel.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalPanel.h"
#include "engine/world/Camera.h"
#include "engine/world/TileLayer.h"
#include "library/LevelFlow.h"

namespace tv {

namespace {

GameObject* Clicked() {
    return EventSystem::Current().currentSelectedGameObject();
}

}  // namespace

void DrawManager::Awake() {
    _draw = true;
    _Erase = false;
    getSavedColors();
}

// The limit is on the squared distance, so points match when less than 0.00001 apart.
bool DrawManager::SamePosition(Vec3 a, Vec3 b) {
    const double x = double(a.x) - b.x, y = double(a.y) - b.y, z = double(a.z) - b.z;
    return x * x + y * y + z * z < 1e-10;
}

bool DrawManager::SamePosition(Vec2 a, Vec3 b) {
    return StillPointer::At({b.x, b.y}, a);
}

GameObject* DrawManager::Grid(int side) const {
    switch (side) {
        case 16:
            return grid16x16.Get();
        case 32:
            return grid32x32.Get();
        case 64:
            return grid64x64.Get();
        default:
            return nullptr;
    }
}

// An unknown side gives null. A grid that already has children comes back untouched, so a second
// opening adds no cells.
GameObject* DrawManager::PrepareGrid(int side) {
    GameObject* grid = Grid(side);
    GameObject* tpl = CellTemplate.Get();
    if (!grid || !tpl || grid->ChildCount() > 0) return grid;
    World& world = grid->GetWorld();
    world.ReserveCopies(tpl, size_t(side) * size_t(side));
    auto* layer = grid->GetComponent<TileLayer>();
    if (!layer) layer = grid->AddComponent<TileLayer>();
    const float half = float(side) * 0.5f;
    layer->Resize(side, side, {-half, -half});
    // Column by column from the left, each from the bottom: CellAt finds cell (x, y) at child
    // x * side + y, and the layer walks its slots in that order.
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            // The half unit puts each cell's centre in the middle of its unit square: for side 16,
            // cell (0, 0) sits at (-7.5, -7.5) and cell (15, 15) at (7.5, 7.5). CellAt's floor
            // relies on this.
            GameObject* cell =
                world.Instantiate(tpl, grid, {float(x) - half + 0.5f, float(y) - half + 0.5f, 0});
            cell->SetActive(true);
            layer->SetCell(x, y, cell);
        }
    return grid;
}

bool DrawManager::CanTouchCells() const {
    const EditorFront* front = EditorFront::Current();
    return !(front && IsShown(front->SaveCustomImagePopUp)) && !IsShown(ColorPickerObj);
}

// --- tools

void DrawManager::SelectTool(bool draw, bool erase, bool fill) {
    SoundFX::Click();
    _draw = draw;
    _Erase = erase;
    _Fill = fill;
    for (const ObjRef* marker : {&activeDraw, &activeErase, &activeFill}) SetShown(*marker, false);
    // The marker is found through the button just clicked, so a tool chosen without a click leaves
    // the markers off.
    if (GameObject* button = Clicked())
        if (GameObject* active = button->FindChild("Active")) active->SetActive(true);
}

void DrawManager::btnDraw() {
    SelectTool(true, false, false);
}
void DrawManager::btnErase() {
    SelectTool(false, true, false);
}
void DrawManager::btnFill() {
    SelectTool(false, false, true);
    SetShown(activeFill, true);
}

void DrawManager::btnClearAll() {
    SoundFX::Click();
    // Only the grid on show is wiped. Erase leaves _canSaveCustom alone, so the flag is cleared
    // here once the cells are empty.
    for (const ObjRef* grid : {&grid16x16, &grid32x32, &grid64x64}) {
        if (!IsShown(*grid)) continue;
        for (GameObject* child : grid->Get()->Children())
            if (auto* cell = child->GetComponent<DrawPixel>()) cell->Erase();
    }
    if (LevelFlow* flow = LevelFlow::Current()) flow->_canSaveCustom = false;
}

// --- the fill's shared list

void DrawManager::Collect(DrawPixel* cell) {
    // A mark on the cell says it is listed, so collecting 4,096 cells is not a search each.
    if (cell->queued_) return;
    cell->queued_ = true;
    allNear.emplace_back(cell);
}

void DrawManager::PaintCollected() {
    for (const Ref<DrawPixel>& cell : allNear)
        if (DrawPixel* c = cell.Get()) {
            // Unmarked before the list is emptied, or Collect would refuse this cell in every
            // later fill. The colour is the one current now, at the end of the frame, not when the
            // fill began.
            c->queued_ = false;
            c->Paint(CurentColor);
        }
    allNear.clear();
}

// --- the pointer

DrawPixel* DrawManager::CellAt(Vec2 screen) const {
    GameObject* grid = currentGrid.Get();
    Camera* cam = Camera::Main();
    if (!grid || !cam || !grid->ActiveInHierarchy()) return nullptr;
    // The side comes from the child count (4,096 gives 64), so the grid must hold its cells and no
    // other children.
    const int side = int(std::lround(std::sqrt(double(grid->ChildCount()))));
    if (side <= 0) return nullptr;
    const Vec3 world =
        cam->ScreenToWorldPoint({screen.x, screen.y, -cam->gameObject()->Position().z});
    const Vec3 origin = grid->Position();
    // Floor, not a plain cast: on a 16 grid a point 8.2 left of the centre gives -0.2, which
    // floors to -1 and is rejected, while a cast would give column 0.
    const int x = int(std::floor(world.x - origin.x + side * 0.5f));
    const int y = int(std::floor(world.y - origin.y + side * 0.5f));
    if (x < 0 || y < 0 || x >= side || y >= side) return nullptr;
    // Same order as PrepareGrid: on a 16 grid, cell (2, 3) is child 2 * 16 + 3 = 35.
    GameObject* cell = grid->GetChild(size_t(x) * size_t(side) + size_t(y));
    return cell ? cell->GetComponent<DrawPixel>() : nullptr;
}

void DrawManager::EnterAlong(Vec2 from, Vec2 to) {
    // A fast drag crosses several cells between two frames: each one it crosses is entered, in
    // order, so a stroke has no gaps.
    const float dist = Vec2::Distance(from, to);
    // One sample about every two pixels: a 9 pixel move takes 5 steps. At least one step keeps the
    // division below valid.
    const int steps = std::max(1, int(std::ceil(dist / 2)));
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        DrawPixel* under = CellAt({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        // Samples in the same cell enter it once. Leaving the grid sets hovered_ to null, so
        // coming back enters the cell again.
        if (under == hovered_.Get()) continue;
        hovered_ = Ref<DrawPixel>(under);
        if (under) under->OnEnter();
    }
}

void DrawManager::Update() {
    if (!currentGrid) return;
    const Vec2 pointer = Input::MousePosition();
    const bool overInterface = EventSystem::IsPointerOverGameObject() || ModalPanel::AnyShown();
    const bool down = Input::GetMouseButtonDown(0);
    // The press is handled before the release, so a tap within one frame has its currrentPixel
    // when Released looks for it.
    if (down) Pressed(pointer, overInterface);
    // A tap may go down and up within one frame.
    if (Input::GetMouseButtonUp(0)) {
        Released(pointer, overInterface);
        return;
    }
    if (down || !Input::GetMouseButton(0)) return;
    if (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y) {
        // Over the interface nothing is entered, but lastPointer_ still follows, so a stroke that
        // comes back does not paint the cells it passed behind the interface.
        if (!overInterface) EnterAlong(lastPointer_, pointer);
        lastPointer_ = pointer;
    }
    DrawPixel* pressed = currrentPixel.Get();
    if (!startLongPress || !pressed || !CanTouchCells()) return;
    paintTimer -= Time::DeltaTime();
    // The countdown runs on while the pointer moves; drag painting is armed only when the time is
    // up and the pointer is at the press point.
    if (paintTimer > 0 || !SamePosition(pointer, lastMousePos)) return;
    canPaint = true;
    // Fill changes nothing here, yet canPaint is set, so a cell the drag enters next starts a fill
    // through Apply.
    if (_draw)
        pressed->Paint(CurentColor);
    else if (_Erase)
        pressed->Erase();
}

void DrawManager::Pressed(Vec2 pointer, bool overInterface) {
    // The cell's press comes first, as the event system would deliver it.
    if (!overInterface)
        if (DrawPixel* cell = CellAt(pointer)) cell->OnPress();
    lastMousePos = {pointer.x, pointer.y, 0};
    // Still null when the press was over the interface or off the grid, so such a press never
    // starts the countdown.
    if (currrentPixel) {
        startLongPress = true;
        paintTimer = kLongPress;
    }
    // The pressed cell counts as already entered, so the first small drag inside it does not apply
    // the tool again.
    hovered_ = currrentPixel;
    lastPointer_ = pointer;
}

void DrawManager::Released(Vec2 pointer, bool overInterface) {
    // Runs whether or not canPaint was set, so a long press let go in place also goes through
    // Apply, which adds the effects that Paint alone lacks.
    if (DrawPixel* cell = currrentPixel.Get()) cell->OnRelease(overInterface, pointer);
    startLongPress = false;
    paintTimer = kLongPress;
    canPaint = false;
    currrentPixel = Ref<DrawPixel>();
    hovered_ = Ref<DrawPixel>();
}

void DrawManager::Start() {
    // The board's camera pans and zooms the editor's grid too; it must know of this stroke.
    PanZoom* camera = PanZoom::Instance;
    if (!camera) return;
    // The callbacks hold a Ref and check it at each call, since the camera may call them when the
    // editor is gone.
    camera->editorPainting = [self = Ref<DrawManager>(this)] {
        const DrawManager* editor = self.Get();
        return editor && editor->canPaint;
    };
    // Clearing startLongPress as well keeps Update from arming the same held pointer again;
    // painting by drag then needs a new press.
    camera->cancelEditorStroke = [self = Ref<DrawManager>(this)] {
        if (DrawManager* editor = self.Get()) {
            editor->canPaint = false;
            editor->startLongPress = false;
        }
    };
}

}  // namespace tv
