/*
 * Drives the board's orthographic camera: where it rests for a new board, how far it zooms and how
 * it pans. The placement methods set the rest position, the largest size and the pan bounds, and
 * the gestures, glides and clearances all measure against these, so one of them has to run before
 * a board is played. Each frame Update takes the touches first, then the framing of a finished
 * level or a capture, then any button glide, and last hands the result to Game. Pinch and wheel
 * change the size through zoom, which also cancels painting, while glides and framings write the
 * size directly.
 */
#include "board/PanZoom.h"

#include <algorithm>
#include <cmath>

#include "board/Game.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "common/SoundFX.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/world/Camera.h"

namespace tv {

namespace {

// The clamp on t keeps a slow frame from overshooting: a step of 0.2 s at a rate of 10 gives 2,
// which counts as 1 and lands exactly on b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The tolerance grows with the values: around a size of 20 they may differ by 0.00002. A glide
// covers only a share of the gap each frame, so waiting for exact equality could keep it running.
bool NearlyEqual(float a, float b) {
    return std::fabs(a - b) <= PanZoom::kGlideTolerance * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

Camera* PanZoom::Cam() const {
    return GetComponent<Camera>();
}

// A provisional framing from wherever the scene put the camera; GenDefaultPos or EditorPlacement
// replaces it once the board's size is known.
void PanZoom::Awake() {
    if (Camera* cam = Cam()) {
        zoomOutMax = kCreatedSize;
        cam->orthographicSize = kCreatedSize;
        camStartPos = gameObject()->Position();
    }
}

// --- placement

PanZoom::Framing PanZoom::BoardFraming(int width, int height) {
    const float w = float(width), h = float(height);
    // The size is half the view's height in world units, and a square board takes the wide branch.
    // A 20 x 30 board gives centre (10, 12) and size 35; a 30 x 20 one gives (15, 8) and 45.
    // Dividing the height by 2.5 puts the camera below the board's middle, so the board sits above
    // the middle of the screen.
    return {w * 0.5f, h / 2.5f, w < h ? h + 5 : w + 15};
}

void PanZoom::GenDefaultPos() {
    Camera* cam = Cam();
    Game* game = Game::Instance;
    if (!cam || !game) return;
    const float w = float(game->width), h = float(game->height);
    const Framing home = BoardFraming(game->width, game->height);
    gameObject()->SetPosition({home.centreX, home.centreY, -10});
    zoomOutMax = home.size;
    cam->orthographicSize = zoomOutMax;
    MinPosX = 0;
    MaxPosX = w;
    MinPosY = 0;
    MaxPosY = h;
    // Read back only after the camera has been placed, since Home and both clearances are worked
    // out from it. The clearances are dropped next because they were measured for the previous
    // board.
    camStartPos = gameObject()->Position();
    homeShift_ = 0;
    clearSize_ = 0;
    TextOpacity = 0;
    game->SyncView();
}

// Needs the home framing in place. With a 20 x 20 board (size 35, centre x 10) on a 2000 x 1400
// screen, a unit is 20 pixels and the board spans 800 to 1200. A column ending at 900 needs (900 +
// 8 - 800) / 20 = 5.4 units, and 39.6 are free on the right, so the home moves left by 5.4.
void PanZoom::KeepLeftClear(float screenX) {
    homeShift_ = 0;
    const Game* game = Game::Instance;
    if (screenX <= 0 || !game || game->width <= 0 || zoomOutMax <= 0) return;
    // Pixels a world unit at the home zoom, and the board's edges on the screen at home.
    const float width = float(Screen::Width());
    const float perUnit = float(Screen::Height()) / (2 * zoomOutMax);
    const float left = width * 0.5f - camStartPos.x * perUnit;
    const float right = width * 0.5f + (float(game->width) - camStartPos.x) * perUnit;
    const float needed = (screenX + kClearMargin - left) / perUnit;
    const float room = (width - kClearMargin - right) / perUnit;
    // Too little room on the right limits the shift, and a board already clear of the column gives
    // a negative need, which becomes 0.
    homeShift_ = std::max(0.0f, std::min(needed, room));
}

// The same 20 x 20 board on a 2000 x 1400 screen with a card up to 600 leaves a band of 784
// pixels. The home scale of 20 pixels a unit still fits, so the size stays 35. The band's middle
// is at 1000, 300 above the screen's, so the camera rests at y = 10 - 300 / 20 = -5.
void PanZoom::KeepBottomClear(float screenY) {
    clearSize_ = 0;
    const Game* game = Game::Instance;
    if (screenY <= 0 || !game || game->width <= 0 || game->height <= 0 || zoomOutMax <= 0) return;
    const float width = float(Screen::Width()), height = float(Screen::Height());
    const float w = float(game->width), h = float(game->height);
    // Pixels a world unit: as at home, or less where the board would not fit the band left.
    const float band = height - screenY - 2 * kClearMargin;
    // A card that leaves no band would make the scale zero or negative; clearSize_ stays 0 and the
    // usual framing is used.
    if (band <= 0) return;
    const float perUnit =
        std::min({height / (2 * zoomOutMax), band / h, (width - 2 * kClearMargin) / w});
    clearSize_ = height / (2 * perUnit);
    // The board's middle at the band's middle; the camera's centre is the screen's.
    const float middle = screenY + kClearMargin + band * 0.5f;
    clearHome_ = {camStartPos.x, h * 0.5f - (middle - height * 0.5f) / perUnit, camStartPos.z};
}

// The grid is centred on the origin, unlike a game board, which starts at (0, 0), so the bounds
// run from minus to plus half a side: -8 to 8 for 16 cells.
void PanZoom::EditorPlacement(float size, int side) {
    Camera* cam = Cam();
    if (!cam) return;
    gameObject()->SetPosition({0, 0, -10});
    zoomOutMax = size;
    cam->orthographicSize = size;
    camStartPos = gameObject()->Position();
    homeShift_ = 0;
    const float half = float(side) * 0.5f;
    MinPosX = MinPosY = -half;
    MaxPosX = MaxPosY = half;
}

void PanZoom::Gen16x16() {
    EditorPlacement(20, 16);
}
void PanZoom::Gen32x32() {
    EditorPlacement(40, 32);
}
void PanZoom::Gen64x64() {
    EditorPlacement(75, 64);
}

// --- zoom

void PanZoom::RecomputeTextOpacity() {
    // 0 at the full view and rising as the size shrinks: with a largest size of 35, size 7 gives
    // 0.8. Code that changes the size without going through zoom has to call this itself.
    if (Camera* cam = Cam()) TextOpacity = 1 - cam->orthographicSize / zoomOutMax;
}

// A positive increment zooms in, because it is taken off the size. The painting and long press are
// cancelled even when the clamp leaves the size as it was.
void PanZoom::zoom(float increment) {
    Camera* cam = Cam();
    if (!cam) return;
    cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
    RecomputeTextOpacity();
    if (Game* game = Game::Instance) {
        game->canPaint = false;
        game->startLongPress = false;
    }
    // A pinch or a wheel turn in the editor cancels its long press and drag painting too.
    if (cancelEditorStroke) cancelEditorStroke();
    // Panning resumes only with a new press above the strip. A finger left over from a pinch would
    // otherwise drag from a touchStart taken before the zoom.
    _canMove = false;
}

void PanZoom::ZoomAbout(Vec2 screen, float factor) {
    Camera* cam = Cam();
    if (!cam) return;
    const float before = cam->orthographicSize;
    // Taken before the size changes, since the same screen point maps to another world point
    // afterwards.
    const Vec3 anchor = cam->ScreenToWorldPoint({screen.x, screen.y, -gameObject()->Position().z});
    // zoom expects a difference, so the wanted size is turned into one. From size 20 a factor of
    // 0.85 passes 3 and gives 17; with the anchor at x = 10 and the camera at 4, the camera then
    // moves to 10 - 6 * 0.85 = 4.9.
    zoom(before - std::clamp(before * factor, zoomOutMin, zoomOutMax));
    // The anchor keeps its place on the screen: the camera moves towards it (or away) by the
    // share the size changed.
    const float scale = cam->orthographicSize / before;
    const Vec3 pos = gameObject()->Position();
    const Vec3 moved{anchor.x + (pos.x - anchor.x) * scale, anchor.y + (pos.y - anchor.y) * scale,
                     pos.z};
    gameObject()->SetPosition(ClampToBounds(moved));
}

// Only sets the direction; Glide does the moving over the next frames. The two flags exclude each
// other, so pressing the other button midway turns the glide round.
void PanZoom::ZoomMax() {
    _zoomMax = true;
    _zoomMin = false;
    SetShown(ZoomInBtn, false);
    SetShown(ZoomOutBtn, true);
    SoundFX::Click();
}

void PanZoom::ZoomMin() {
    _zoomMin = true;
    _zoomMax = false;
    SetShown(ZoomInBtn, true);
    SetShown(ZoomOutBtn, false);
    SoundFX::Click();
}

// --- per frame

void PanZoom::PullHome(float dt) {
    const Vec3 pos = gameObject()->Position();
    // Covers a share of the distance left, so the camera slows as it arrives: at 60 frames a
    // second each frame takes a twelfth of it.
    gameObject()->SetPosition(pos + (Home() - pos) * std::clamp(dt * kHomePull, 0.0f, 1.0f));
}

Vec3 PanZoom::PointerWorld(const Camera& cam) const {
    const Vec2 m = Input::MousePosition();
    // The board lies on z = 0, this far in front of the camera.
    return cam.ScreenToWorldPoint({m.x, m.y, -gameObject()->Position().z});
}

// Bounds the camera's centre, not the edges of the view, so at a border part of the screen shows
// what lies beyond the board. With bounds 0 to 20, an x of -3 becomes 0.001 and 25 becomes 19.999.
Vec3 PanZoom::ClampToBounds(Vec3 pos) const {
    if (pos.x <= MinPosX) pos.x = MinPosX + kClampInset;
    if (pos.x >= MaxPosX) pos.x = MaxPosX - kClampInset;
    if (pos.y <= MinPosY) pos.y = MinPosY + kClampInset;
    if (pos.y >= MaxPosY) pos.y = MaxPosY - kClampInset;
    return pos;
}

bool PanZoom::AboveStrip(const Camera& cam, Vec2 screen) const {
    const float limit = PlayState::TouchLimitY();
    return cam.ScreenToViewportPoint({screen.x, screen.y, 0}).y > limit;
}

void PanZoom::HandleTouches(Camera& cam, float dt) {
    GameObject* self = gameObject();
    if (Input::GetMouseButtonDown(0)) {
        // The world point grabbed by this press; the drag below keeps it under the pointer.
        touchStart = PointerWorld(cam);
        if (AboveStrip(cam, Input::MousePosition())) _canMove = true;
    }
    const bool pinch = Input::TouchCount() == 2 && AboveStrip(cam, Input::GetTouch(0).position) &&
                       AboveStrip(cam, Input::GetTouch(1).position);
    if (pinch) {
        const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        const float before =
            Vec2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
        const float now = Vec2::Distance(t0.position, t1.position);
        // The previous spread is rebuilt from each finger's movement this frame. Fingers going
        // from 200 to 240 pixels apart give 40 * 0.05 = 2, so the size shrinks by 2.
        zoom((now - before) * kPinchFactor);
        _canMove = false;
        StopGlides();
    } else if (Input::GetMouseButton(0)) {
        const Game* game = Game::Instance;
        const bool painting = (game && game->canPaint) || (editorPainting && editorPainting());
        // No panning at the full view, where PullHome below would work against the drag every
        // frame.
        if (cam.orthographicSize != zoomOutMax && _canMove && !painting &&
            AboveStrip(cam, Input::MousePosition())) {
            // If the press was at x = 10 and the pointer now reads 12, the camera moves 2 to the
            // left, which brings 10 back under the pointer.
            self->SetPosition(ClampToBounds(touchStart - PointerWorld(cam) + self->Position()));
            StopGlides();
            if (PowerUps* powers = PowerUps::Current()) powers->StopHelpMove();
        }
    }
    if (const float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0) {
        StopGlides();
        // The axis is a tenth of a notch; a notch is a share of the size, so zooming in from
        // the whole board to readable numbers takes a dozen notches, not forty.
        const float notches = wheel * 10;
        ZoomAbout(Input::MousePosition(), std::pow(kWheelNotchScale, notches));
    }
    // Runs without any touch too, which is how the camera follows a home moved by KeepLeftClear.
    if (cam.orthographicSize == zoomOutMax) PullHome(dt);
    if (Input::GetMouseButtonUp(0)) _canMove = false;
}

void PanZoom::Glide(Camera& cam, float dt) {
    if (_zoomMin) {
        cam.orthographicSize = Lerp(cam.orthographicSize, zoomOutMax, dt * kGlideRate);
        PullHome(dt);
        RecomputeTextOpacity();
        if (NearlyEqual(cam.orthographicSize, zoomOutMax)) StopGlides();
    } else if (_zoomMax) {
        cam.orthographicSize = Lerp(cam.orthographicSize, zoomOutMin, dt * kGlideRate);
        const PowerUps* powers = PowerUps::Current();
        // While helpMover is set the zoom in leaves the position alone; pulling home would compete
        // with it.
        if (!(powers && powers->helpMover)) PullHome(dt);
        RecomputeTextOpacity();
        if (NearlyEqual(cam.orthographicSize, zoomOutMin)) StopGlides();
    }
}

void PanZoom::Update() {
    Camera* cam = Cam();
    if (!cam) return;
    const float dt = Time::DeltaTime();
    const PlayState* play = PlayState::Current();
    const bool blocked = ModalPanel::AnyShown() || (play && play->_levelCompleted);
    if (!blocked) HandleTouches(*cam, dt);
    if (play && play->_levelCompleted) {
        // A clearance set by KeepBottomClear decides both size and position here; without one the
        // finished board returns to the ordinary home.
        const bool clear = clearSize_ > 0;
        cam->orthographicSize =
            Lerp(cam->orthographicSize, clear ? clearSize_ : zoomOutMax, dt * kGlideRate);
        const Vec3 pos = gameObject()->Position();
        const Vec3 target = clear ? clearHome_ : Home();
        gameObject()->SetPosition(pos + (target - pos) * std::clamp(dt * kHomePull, 0.0f, 1.0f));
    }
    if (play && play->_saveThumbnail) {
        // Jumps instead of gliding, and uses camStartPos rather than Home(), so a shift for the
        // drawer does not move the captured picture.
        cam->orthographicSize = zoomOutMax;
        gameObject()->SetPosition(camStartPos);
    }
    Glide(*cam, dt);
    // The margin switches the buttons only after a visible change: with a largest size of 35,
    // zooming out is offered below size 30.
    const bool zoomedIn = zoomOutMax > cam->orthographicSize + kButtonSwitchMargin;
    SetShown(ZoomInBtn, !zoomedIn);
    SetShown(ZoomOutBtn, zoomedIn);
    // Comes last so that Game sees the camera as this frame leaves it.
    Game::Call(&Game::SyncView);
}

}  // namespace tv
