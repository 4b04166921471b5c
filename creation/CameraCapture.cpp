/*
 * Shows the camera feed as a sprite in the world and turns a framed part of the screen into a
 * small picture for a board. OnEnable restarts the feed and records the rotation and scale that
 * the later turning and mirroring start from; Update then copies the newest frame, turns and fits
 * it, and watches for faults. The capture reads the screen's pixels, not the feed's, so it takes
 * in whatever is drawn inside the frame. The reduced picture reaches LoadTex by way of the JPEG
 * file.
 */
#include "creation/CameraCapture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "board/Game.h"
#include "common/BoardLimits.h"
#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "creation/PhotoMode.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/FilteredScale.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/ScreenCapture.h"
#include "engine/world/SpriteRenderer.h"
#include "library/SaveThumbnail.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

// Defined here, as the destructor is, because the header only declares DynamicPicture and the
// unique_ptr needs the full type to delete it.
CameraCapture::CameraCapture() = default;
// A copy (a clone of the object) starts without a picture of its own: the next frame makes it.
CameraCapture::CameraCapture(const CameraCapture& other)
    : BehaviourT<CameraCapture>(other),
      webCamTex(other.webCamTex),
      devices(other.devices),
      UseButton(other.UseButton),
      RetakeButton(other.RetakeButton),
      CaptureButton(other.CaptureButton),
      CamFlipButton(other.CamFlipButton),
      baseRotation(other.baseRotation),
      orgScale(other.orgScale),
      _game(other._game),
      rectTransformToSH(other.rectTransformToSH),
      canvas(other.canvas),
      rect(other.rect),
      FeedPicture(other.FeedPicture) {}
CameraCapture::~CameraCapture() = default;

// --- shown, and every frame

void CameraCapture::OnEnable() {
    GameObject* o = gameObject();
    orgScale = o->LocalScale();
    baseRotation = o->LocalRotation();
    // A new feed each time: the platform's is started afresh on the first camera.
    webCamTex = Services::Current().cameraFeed;
    frame_ = {};
    // Forgetting the last fault lets the same one be reported again in a new showing.
    shownFault_.clear();
    devices.clear();
    // Without a feed the device list stays empty and Update returns at once, but the live controls
    // are still shown.
    if (webCamTex) {
        webCamTex->Stop();
        devices = webCamTex->Devices();
        if (!devices.empty()) webCamTex->SelectDevice(devices[0].name);
        webCamTex->Play();
    }
    ShowLiveControls(true);
    if (!devices.empty() && devices[0].frontFacing)
        o->SetLocalScale({-o->LocalScale().x, o->LocalScale().y, o->LocalScale().z});
    else
        o->SetLocalScale(orgScale);
}

void CameraCapture::OnDestroy() {
    // Only the feed still installed: one a test swapped in may be gone already.
    if (webCamTex && webCamTex == Services::Current().cameraFeed) webCamTex->Stop();
}

void CameraCapture::Update() {
    // Everything called below, FitToView included, relies on this check and uses the feed without
    // testing it again.
    if (!webCamTex) return;
    ShowFrame();
    const float angle = float(webCamTex->VideoRotationAngle());
    // The feed's angle is clockwise; the object's rotation counts anticlockwise.
    gameObject()->SetLocalRotation(baseRotation - angle);
    FitToView();
    const std::string fault = webCamTex->Fault();
    // Comparing with the last fault gives one toast per fault rather than one per frame. An empty
    // fault is stored too, so the same text is reported again after a recovery.
    if (fault != shownFault_) {
        shownFault_ = fault;
        if (!fault.empty()) {
            Log::Warning("Photo mode: " + fault);
            Messages::ShowTranslated(kCameraStopped);
            // The feed is paused on its last frame: the frozen controls offer Retake, which
            // tries the camera again, and Use, which takes that last frame.
            ShowLiveControls(false);
        }
    }
}

void CameraCapture::ShowFrame() {
    // With no usable frame the picture already shown stays as it is.
    if (!webCamTex->CopyLatestFrame(frame_) || frame_.width <= 0 || frame_.height <= 0) return;
    // The picture is remade only when the frame size changes, for instance after a camera switch.
    // The renderer must then be given the new sprite, since the old one goes with the old picture.
    if (!picture_ || picture_->Width() != frame_.width || picture_->Height() != frame_.height) {
        picture_ = std::make_unique<DynamicPicture>(frame_.width, frame_.height);
        if (GameObject* child = FeedPicture.Get())
            if (auto* r = child->GetComponent<SpriteRenderer>()) r->sprite = &picture_->GetSprite();
    }
    picture_->SetAll(frame_.rgba);
}

// The picture covers the whole view, as a phone's camera screen does: scaled until both sides
// reach the view's edges, the longer one cut off.
void CameraCapture::FitToView() {
    const Camera* view = Camera::Main();
    GameObject* child = FeedPicture.Get();
    if (!view || !child || !picture_) return;
    const Vec3 eye = view->gameObject()->Position();
    gameObject()->SetPosition({eye.x, eye.y, 0});
    const float h = view->orthographicSize * 2;
    const float w = h * view->Aspect();
    // An odd number of quarter turns swaps the sides: a 640 x 480 frame at 90 degrees covers 480
    // across and 640 up, while at 180 it keeps 640 x 480.
    const bool sideways = std::lround(webCamTex->VideoRotationAngle() / 90.0) % 2 != 0;
    const float pw = float(sideways ? picture_->Height() : picture_->Width());
    const float ph = float(sideways ? picture_->Width() : picture_->Height());
    // The larger ratio makes both sides reach the edges. For a view 5 wide and 10 high and a
    // turned 480 x 640 picture, the ratios are about 0.0104 and 0.0156; taking 0.0156 fills the
    // height and makes the width 7.5, of which 5 is seen.
    const float s = std::max(w / pw, h / ph);
    child->SetLocalScale({s, s, 1});
}

// --- the four controls

void CameraCapture::ShowLiveControls(bool live) {
    SetShown(CaptureButton, live);
    SetShown(CamFlipButton, live);
    SetShown(UseButton, !live);
    SetShown(RetakeButton, !live);
}

void CameraCapture::btnPreview() {
    // Pausing rather than stopping keeps the last frame on show, and btnRetake goes on with Play
    // on the same camera.
    if (webCamTex) webCamTex->Pause();
    ShowLiveControls(false);
}

void CameraCapture::btnRetake() {
    if (webCamTex) webCamTex->Play();
    ShowLiveControls(true);
}

bool CameraCapture::AnyFrontOfFirstTwo() const {
    // Reads two entries unchecked, so the caller must have made sure there are at least two
    // devices.
    return devices[0].frontFacing || devices[1].frontFacing;
}

void CameraCapture::btnSwitchCamera() {
    if (!webCamTex || devices.size() < 2) return;
    webCamTex->Stop();
    // Any camera other than the first leads back to the first, so a third device is not reached
    // from here.
    const bool onFirst = webCamTex->DeviceName() == devices[0].name;
    webCamTex->SelectDevice(devices[onFirst ? 1 : 0].name);
    webCamTex->Play();
    GameObject* o = gameObject();
    // The flip is relative to the present scale. With a rear camera first and a front one second,
    // the first switch mirrors the object and the next one undoes it.
    if (AnyFrontOfFirstTwo())
        o->SetLocalScale({-o->LocalScale().x, o->LocalScale().y, o->LocalScale().z});
    else
        o->SetLocalScale(orgScale);
}

bool CameraCapture::Mirrored() const {
    // A negative product means the two x scales differ in sign, so an object whose recorded scale
    // was negative to begin with is not taken for mirrored.
    return gameObject()->LocalScale().x * orgScale.x < 0;
}

// --- the capture

Rect CameraCapture::FrameRect() const {
    GameObject* frame = rectTransformToSH.Get();
    const RectTransform* rt = frame ? frame->GetComponent<RectTransform>() : nullptr;
    const Canvas* c = canvas.Get();
    if (!rt || !c) return {};
    const Vec3 position = frame->Position();
    const Rect local = rt->GetRect();
    return SaveThumbnail::CaptureRect({position.x, position.y}, {local.w, local.h},
                                      c->scaleFactor());
}

Task CameraCapture::CaptureScreen() {
    // The screen can be read back only once this frame is fully drawn.
    co_await EndOfFrame();
    rect = FrameRect();
    // Only the size is cut to whole pixels, 301.7 becoming 301; the corner and the stored rect
    // keep their fractions.
    const Rect area{rect.x, rect.y, std::trunc(rect.w), std::trunc(rect.h)};
    PixelBuffer pixels = ScreenCapture::ReadPixels(area);
    Resize(pixels, kCaptureSide, kCaptureSide);
    co_await Wait(kLoadDelay);
    LoadTex(DataDir::Path(LevelKeys::kCameraCaptureFile));
}

Bitmap CameraCapture::Resize(const PixelBuffer& image, int targetX, int targetY) {
    RenderDevice* device = Assets::Device();
    PixelBuffer small =
        device ? FilteredScale::Run(*device, image, targetX, targetY) : PixelBuffer{};
    // A missing device and a failed scaling both arrive here as an empty buffer, and the file is
    // not touched.
    if (small.Empty()) {
        Log::Warning("Photo mode: the capture could not be scaled");
        return {};
    }
    Bitmap scaled(small.width, small.height, std::move(small.rgba));
    Result<ImageBytes> jpeg = EncodeJpeg(scaled, kJpegQuality);
    const std::string path = DataDir::Path(LevelKeys::kCameraCaptureFile);
    // An encoding error is carried into the write's status, so the single check below reports
    // either failure. The scaled picture is returned in both cases.
    const Status written = jpeg ? DataDir::WriteAllBytes(path, *jpeg) : Status::Fail(jpeg.error());
    if (!written) Log::Warning("Photo mode: " + path + " not written: " + written.error());
    return scaled;
}

void CameraCapture::LoadTex(const std::string& path) {
    if (path.empty()) Log::Info("erro");
    if (!DataDir::FileExists(path)) return;
    Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(path);
    // A read error is passed on as a failed picture, so one test covers reading, decoding and
    // size. That test looks at the result first, because a failed one has no width to ask for.
    Result<Bitmap> picture = bytes ? Decode(*bytes) : Result<Bitmap>::Fail(bytes.error());
    if (!picture || picture->Width() > kMaxBoardSide || picture->Height() > kMaxBoardSide) {
        // A picture that cannot be a board changes nothing, as a missing one does.
        Log::Warning("Photo mode: " + path + " cannot be a board" +
                     (picture ? std::string() : ": " + picture.error()));
        return;
    }
    PhotoMode::Call(&PhotoMode::BuildBoard, std::move(*picture));
}

}  // namespace tv
