#pragma once
// The photo mode's camera view and capture, on the object that shows the feed (GameManager's
// CameraRenderObj, a world object behind the interface, so the camera's pixelation pass makes
// it blocky):
//   shown (OnEnable)   records the object's scale and rotation, starts the platform's feed on
//                      the first camera, mirrored when that camera faces the player
//   every frame        the newest frame on the child "FeedPicture" (sized to cover the view),
//                      the object turned by the feed's rotation, a toast when the feed stopped
//                      by itself (a camera unplugged) and the frozen controls, so Retake can
//                      try the camera again
//   btnPreview/btnRetake/btnSwitchCamera  freeze, resume, the other of the first two cameras
//   TakeSnapshot/TakeScreenShot           the capture sequence CaptureScreen: the end of the
//                      drawn frame; the frame's screen area read back; Resize to 50 x 50 on the
//                      graphics side and N2.jpg written (JPEG, quality 75); 0.1 s; LoadTex
//   LoadTex(path)      the picture read back and handed to the photo mode, which opens it as a
//                      board; nothing happens without the file (the mode stays frozen)
// The display object is mirrored by negating its x scale: a flat picture flips about its
// upright axis that way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PixelBuffer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/Bitmap.h"
#include "platform/services/CameraFeed.h"

namespace tv {

class Canvas;
class DynamicPicture;
class Game;

class CameraCapture : public BehaviourT<CameraCapture> {
public:
    static constexpr int kCaptureSide = 50;
    static constexpr float kLoadDelay = 0.1f;
    static constexpr int kJpegQuality = 75;
    static constexpr const char* kCameraStopped =
        "The camera stopped. Check that it is connected and tap Retake.";

    CameraFeed* webCamTex = nullptr;          // the live feed; the platform's, set when shown
    std::vector<CameraFeed::Device> devices;  // in the platform's order
    ObjRef UseButton, RetakeButton, CaptureButton, CamFlipButton;
    float baseRotation = 0;  // degrees, when shown
    Vec3 orgScale{1, 1, 1};  // when shown
    Ref<Game> _game;
    ObjRef rectTransformToSH;  // the frame whose screen area is captured
    Ref<Canvas> canvas;
    Rect rect;           // the last captured area, screen pixels from the bottom left
    ObjRef FeedPicture;  // the child that draws the frames

    CameraCapture();
    CameraCapture(const CameraCapture& other);
    ~CameraCapture() override;

    void btnPreview();
    void btnRetake();
    void btnSwitchCamera();
    void TakeSnapshot() { StartCoroutine(CaptureScreen()); }
    void TakeScreenShot() { StartCoroutine(CaptureScreen()); }
    Task CaptureScreen();
    // The image scaled to targetX x targetY on the graphics side; also written to N2.jpg.
    // Empty when it cannot be scaled; the file is left as it was when it cannot be written.
    static Bitmap Resize(const PixelBuffer& image, int targetX, int targetY);
    void LoadTex(const std::string& path);

    // The frame's rectangle on the screen now (empty without its frame or canvas).
    Rect FrameRect() const;
    // The mirroring of the display object as the rules left it.
    bool Mirrored() const;

    void OnEnable() override;
    void Update() override;
    // The feed ends with the screen (a reload, the app's end): it is not stopped when a board
    // is built from it, only paused.
    void OnDestroy() override;

private:
    void ShowLiveControls(bool live);
    void ShowFrame();
    void FitToView();
    bool AnyFrontOfFirstTwo() const;

    CameraFeed::Frame frame_;
    std::unique_ptr<DynamicPicture> picture_;
    std::string shownFault_;
};

}  // namespace tv
