#pragma once
// The photo mode's layout: the create button on the new-drawing card, the feed object in the
// world (CameraRenderObj with its "FeedPicture"), the pixelation on the main camera (PIE), and
// the photo controls on a canvas of their own (CreatePanel, modal):
//   PhotoCloseButton      top left: back to the menu
//   PickPictureSlot       top right: an empty place, kTouchSide square, for a button that
//                         picks a picture file instead of the camera
//   rectTransformToSH     the capture frame, a square above the middle, the screen outside it
//                         shaded
//   CamPixelSlider        the density, kMinDensity to kMaxDensity
//   CaptureButton, CamFlipButton   while the feed is live
//   UseButton, RetakeButton        while it is frozen
#include "engine/core/Math.h"

namespace tv {

class Camera;
class GameManager;
class GameObject;
class World;

class PhotoPanel {
public:
    static constexpr float kFrameSide = 960;
    static constexpr float kFrameLift = 140;  // the frame's centre above the screen's
    static constexpr float kTouchSide = 128;
    static constexpr int kCanvasOrder = 8;  // over the menu, under the settings panels

    static void Build(World& world, Camera& camera, GameManager& manager);
    // The create button, on the new-drawing card, below its three sizes.
    static GameObject* BuildCreateButton(GameObject* card, GameManager& manager);
};

}  // namespace tv
