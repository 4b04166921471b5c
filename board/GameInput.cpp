// Game: the painting gestures: a tap fills or marks a cell, a press held still
// and then moved paints every cell of its number it crosses.
#include "board/Game.h"

#include <algorithm>
#include <cmath>

#include "board/ColorSwatch.h"
#include "board/Pixel.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "common/StillPointer.h"
#include "common/Vibration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalPanel.h"
#include "engine/world/Camera.h"

namespace tv {

namespace {

// The column or row of the cell under a world coordinate. The pointer can be anywhere (a far-off
// tap, a board seen from afar), so the floor is range-checked before it becomes an int; a value
// no board could reach is -1, which is off the board like any other negative.
int CellIndex(float world) {
    const float cell = std::floor(world);
    return std::fabs(cell) < 1e6f ? int(cell) : -1;
}

}  // namespace

// --- input

void Game::HandleInput() {
    // A press that becomes a two-finger gesture is a pinch from then on: it never paints, fills
    // or marks, even if the first finger lifts close to where it went down. Watched before
    // anything else, so a second finger on a control or in the strip's band counts too.
    if (Input::GetMouseButtonDown(0)) twoFingers_ = false;
    if (Input::TouchCount() >= 2) {
        twoFingers_ = true;
        canPaint = false;
        startLongPress = false;
    }
    // With no button pressed, held or released and no long press counting, nothing below can
    // happen; skipping it spares the raycast through the whole menu on every idle frame.
    if (!startLongPress && !Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0) &&
        !Input::GetMouseButtonUp(0))
        return;
    const Vec2 mouse = Input::MousePosition();
    // Where the pointer was last frame, for a drag that crosses several cells in one.
    const Vec2 dragFrom = Input::GetMouseButtonDown(0) ? mouse : dragFrom_;
    dragFrom_ = mouse;
    if (EventSystem::IsPointerOverGameObject()) return;
    Camera* cam = camera.Get();
    if (!cam) return;
    Pixel* target = CellUnder(*cam, mouse);
    const PlayState* play = PlayState::Current();
    if (!AboveStrip(*cam, mouse)) return;
    if (ModalPanel::AnyShown() || (play && play->_saveThumbnail)) return;
    if (Pixels.empty()) return;
    const bool open = target && !target->IsFilledIn();

    if (Input::GetMouseButtonDown(0)) {
        lastMousePos = {mouse.x, mouse.y, 0};
        if (open) {
            startLongPress = true;
            paintTimer = kLongPressSeconds;
        }
    }
    const bool wasPainting = canPaint;
    if (startLongPress) {
        paintTimer -= Time::DeltaTime();
        // A mouse must rest exactly where it was pressed; a finger within a small slop.
        if (paintTimer <= 0 && StillPointer::At(lastMousePos.xy(), mouse)) canPaint = true;
    }
    if (Input::GetMouseButtonDown(0)) painted_ = {};
    if (Input::GetMouseButton(0) && canPaint) {
        // The frame painting starts, the cell under the pointer; after that every cell the
        // pointer enters, once: resting on another number's cell marks it once, not a mark,
        // a sound and a vibration every frame.
        if (wasPainting && mouse != dragFrom)
            PaintAlong(*cam, dragFrom, mouse);
        else if (target && !target->IsFilledIn() && target != painted_.Get())
            PaintCell(target);
    }
    if (Input::GetMouseButtonUp(0)) {
        startLongPress = false;
        paintTimer = kLongPressSeconds;
        canPaint = false;
        ColorSwatch* sel = SelectedColorSwatch.Get();
        if (!twoFingers_ && Vec2::Distance(mouse, lastMousePos.xy()) < kTapRadius && target &&
            !target->IsFilledIn()) {
            if (sel && sel->ID() == target->ID())
                RightNumberFill(target);
            else
                OtherNumberAction(target);
        }
    }
}

Pixel* Game::CellUnder(const Camera& cam, Vec2 screen) const {
    const Vec3 world =
        cam.ScreenToWorldPoint({screen.x, screen.y, -cam.gameObject()->Position().z});
    return PixelAt(CellIndex(world.x), CellIndex(world.y));
}

bool Game::AboveStrip(const Camera& cam, Vec2 screen) {
    return cam.ScreenToViewportPoint({screen.x, screen.y, 0}).y > PlayState::TouchLimitY();
}

void Game::PaintCell(Pixel* cell) {
    painted_ = cell;
    ColorSwatch* sel = SelectedColorSwatch.Get();
    if (sel && sel->ID() == cell->ID())
        RightNumberFill(cell);
    else if (sel)
        OtherNumberAction(cell);
}

void Game::PaintAlong(const Camera& cam, Vec2 from, Vec2 to) {
    // A fast drag crosses several cells between two frames: each one it enters is painted as
    // the cell under the finger would be, in order, so a stroke has no gaps. The cell it
    // started on was handled last frame. Steps of two pixels miss no cell of any useful size.
    const float dist = Vec2::Distance(from, to);
    const int steps = std::max(1, int(std::ceil(dist / 2)));
    const Pixel* last = CellUnder(cam, from);
    for (int i = 1; i <= steps && canPaint; ++i) {
        const float t = float(i) / float(steps);
        const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        Pixel* under = CellUnder(cam, at);
        if (under == last) continue;
        last = under;
        if (under && !under->IsFilledIn() && AboveStrip(cam, at)) PaintCell(under);
    }
}

void Game::RightNumberFill(Pixel* c) {
    c->Fill();
    c->ShowFX();
    if (const PowerUps* powers = PowerUps::Current()) {
        if (powers->_PowerExplosionFill) c->ExplosionPower();
        if (powers->_PowerMagicFill) c->MagicFillPower();
    }
    if (CheckIfSelectedComplete())
        if (ColorSwatch* sel = SelectedColorSwatch.Get()) sel->SetCompleted();
}

void Game::OtherNumberAction(Pixel* c) {
    const PowerUps* powers = PowerUps::Current();
    const PlayState* play = PlayState::Current();
    if (!powers || !play) return;
    // An armed explosion or magic power takes the tap instead of the wrong mark; c itself is
    // filled by either, since it lies in the disc and carries its own number.
    if (powers->_PowerExplosionFill) {
        c->ExplosionPower();
    } else if (powers->_PowerMagicFill) {
        c->MagicFillPower();
    } else if (play->WrongFillToggle) {
        Vibration::Medium();
        c->FillWrong();
    }
}

}  // namespace tv
