#pragma once
// The photo mode's front: the create button enters it (btnCreate), the frame step follows the
// density slider (DensityStep), the capture hands its picture over (BuildBoard), and the close
// control or the back key leaves it for the menu (btnClosePhotoMode).
//
// A photo board is stored under the level name "Photo_" and sixteen hex digits of a 64-bit
// FNV-1a hash of the decoded 50 x 50 picture (its width, height and RGBA bytes): the same photo
// resumes its progress, two different photos never share it. The name holds none of the words
// that give a level a thumbnail or a library button, so a photo board is played and left like a
// picture opened with --image.
#include <string>

#include "common/Installed.h"
#include "engine/core/Ref.h"
#include "platform/Bitmap.h"

namespace tv {

class CameraCapture;
class LevelFlow;
class MenuTabs;
class PixelateImageEffect;
class Slider;

class PhotoMode : public Installed<PhotoMode> {
public:
    static constexpr const char* kNoCamera = "No camera was found";
    static constexpr const char* kLevelPrefix = "Photo_";
    // The density slider's range and start: 8 blocks down the screen (very coarse) to 128
    // (fine enough to read a face), starting where the pass starts.
    static constexpr float kMinDensity = 8;
    static constexpr float kMaxDensity = 128;

    struct Parts {
        MenuTabs& tabs;
        LevelFlow& flow;
    };
    explicit PhotoMode(const Parts& parts) : p_(parts) {}

    ObjRef CreateButton;     // enters the photo mode
    ObjRef CreatePanel;      // the photo controls, the slider included
    ObjRef CameraRenderObj;  // the world object that shows the feed (CameraCapture)
    Ref<Slider> CamPixelSlider;
    Ref<PixelateImageEffect> PIE;

    // Clicks; without a camera only says so (a toast). Otherwise hides the create button,
    // enables the pixelation and shows the feed and the photo controls over a hidden menu.
    void btnCreate();
    // Back to the menu as it was: the feed stopped, the effect off, the panel and the feed gone.
    void btnClosePhotoMode();
    bool IsOpen() const;
    // While the photo controls show, the slider's value truncated toward zero is the density.
    void DensityStep();
    // The captured picture becomes the board: the effect off, the photo controls and the feed
    // hidden, the create button back for next time, and the level flow opens the picture under
    // its PhotoLevelName.
    void BuildBoard(Bitmap picture);
    static std::string PhotoLevelName(const Bitmap& picture);

    CameraCapture* Capture() const;

private:
    void ShowMode(bool shown);
    Parts p_;
};

}  // namespace tv
