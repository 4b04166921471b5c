#pragma once
#include <functional>
// Pan, pinch, wheel and the zoom glides of the main camera; also where the camera sits for a
// new board. TextOpacity (0 fully zoomed out) drives the visibility of numbers and borders.
#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class Camera;
class Image;

class PanZoom : public SingletonBehaviour<PanZoom> {
public:
    static constexpr float kPinchFactor = 0.05f;
    // A wheel notch away from the player scales the size by this (towards: by its inverse),
    // about the point under the cursor: a share of what is in view, the same at every zoom.
    static constexpr float kWheelNotchScale = 0.85f;
    static constexpr float kClampInset = 0.001f;
    static constexpr float kHomePull = 5;    // per second, of the distance left
    static constexpr float kGlideRate = 10;  // per second, of the size left
    static constexpr float kGlideTolerance = 1e-6f;
    static constexpr float kButtonSwitchMargin = 5;
    static constexpr float kCreatedSize = 20;
    static constexpr float kClearMargin = 8;  // pixels between a clear column and the board

    Vec3 touchStart;
    float zoomOutMin = 1;
    float zoomOutMax = 8;
    float TextOpacity = 0;
    bool _canMove = false;
    Vec3 camStartPos;
    bool _zoomMax = false;
    bool _zoomMin = false;
    ObjRef ZoomInBtn, ZoomOutBtn;
    Ref<Image> SettingsIco, BackIco;
    float MinPosX = 0, MaxPosX = 0, MinPosY = 0, MaxPosY = 0;
    // The editor's paint stroke holds the camera still, as the board's own does, and a zoom
    // cancels it; the editor connects both when it starts.
    std::function<bool()> editorPainting;
    std::function<void()> cancelEditorStroke;

    // Where the camera rests for a new board of w x h cells, which it also holds during a
    // capture: its centre in world units and its size. Thumbnails are cut to the picture
    // from the same numbers, so both read them here.
    struct Framing {
        float centreX = 0, centreY = 0, size = 0;
    };
    static Framing BoardFraming(int width, int height);
    void GenDefaultPos();
    void Gen16x16();
    void Gen32x32();
    void Gen64x64();
    // While a control column covers the screen's left side (the open power drawer), the board
    // seen whole sits right of `screenX` (bottom-left pixels), as far as the screen's width
    // leaves room: its home moves left and the camera glides there. 0 gives the usual home.
    void KeepLeftClear(float screenX);
    // While a card covers the screen's lower part (the level-complete card), the finished
    // board glides to lie whole above `screenY` (bottom-left pixels), smaller if it must; 0
    // gives the usual framing back.
    void KeepBottomClear(float screenY);
    // Where the camera rests when fully zoomed out.
    Vec3 Home() const { return camStartPos - Vec3{homeShift_, 0, 0}; }
    void ZoomMax();
    void ZoomMin();
    void zoom(float increment);
    // Scales the size by `factor` (clamped to the zoom range), keeping the world point under
    // `screen` (bottom-left pixels) where it is on the screen, within the pan bounds.
    void ZoomAbout(Vec2 screen, float factor);
    void RecomputeTextOpacity();

    void Awake() override;
    void Update() override;

private:
    Camera* Cam() const;
    void PullHome(float dt);
    // The editor's grid of `side` cells lies about the origin; the camera pans within it.
    void EditorPlacement(float size, int side);
    void HandleTouches(Camera& cam, float dt);
    void Glide(Camera& cam, float dt);
    void StopGlides() { _zoomMax = _zoomMin = false; }
    Vec3 PointerWorld(const Camera& cam) const;
    Vec3 ClampToBounds(Vec3 pos) const;
    bool AboveStrip(const Camera& cam, Vec2 screen) const;
    float homeShift_ = 0;  // world units the home moves left for KeepLeftClear
    // KeepBottomClear's framing of the finished board; a size of 0 while there is none.
    float clearSize_ = 0;
    Vec3 clearHome_;
};

}  // namespace tv
