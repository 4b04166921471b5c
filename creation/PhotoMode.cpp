/*
 * Switches the pixelation, the camera feed, the photo controls and the menu together. btnCreate
 * enters through ShowMode(true); btnClosePhotoMode and BuildBoard both leave through
 * ShowMode(false) and then differ in what they show next. The mode has no flag of its own: whether
 * CreatePanel is shown is the state that IsOpen and DensityStep test.
 */
#include "creation/PhotoMode.h"

#include <cstdint>

#include "common/LevelSession.h"
#include "common/Messages.h"
#include "common/SoundFX.h"
#include "creation/CameraCapture.h"
#include "creation/PictureHash.h"
#include "creation/PixelateImageEffect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "platform/services/Services.h"

namespace tv {

std::string PhotoMode::PhotoLevelName(const Bitmap& picture) {
    return kLevelPrefix + PictureHash::Hex(PictureHash::Of(picture));
}

bool PhotoMode::IsOpen() const {
    return IsShown(CreatePanel);
}

CameraCapture* PhotoMode::Capture() const {
    GameObject* feed = CameraRenderObj.Get();
    return feed ? feed->GetComponent<CameraCapture>() : nullptr;
}

void PhotoMode::btnCreate() {
    SoundFX::Click();
    const CameraFeed* feed = Services::Current().cameraFeed;
    // Tested before anything is hidden, so a refusal leaves the menu as it was.
    if (!feed || feed->Devices().empty()) {
        Messages::ShowTranslated(kNoCamera);
        return;
    }
    SetShown(CreateButton, false);
    ShowMode(true);
}

// Hides the menu on entry but does not bring it back on exit: closing shows it again, while
// BuildBoard goes on to open a board.
void PhotoMode::ShowMode(bool shown) {
    if (PixelateImageEffect* effect = PIE.Get()) effect->SetEnabled(shown);
    SetShown(CameraRenderObj, shown);
    SetShown(CreatePanel, shown);
    // The menu is drawn over the world, where the feed is: it steps aside while the mode shows.
    if (shown) SetShown(p_.tabs.MainMenu, false);
}

void PhotoMode::btnClosePhotoMode() {
    // Without this test a call while the mode is closed would bring the menu up over whatever is
    // showing.
    if (!IsOpen()) return;
    SoundFX::Click();
    if (CameraFeed* feed = Services::Current().cameraFeed) feed->Stop();
    ShowMode(false);
    SetShown(CreateButton, true);
    SetShown(p_.tabs.MainMenu, true);
}

void PhotoMode::DensityStep() {
    if (!IsShown(CreatePanel)) return;
    const Slider* slider = CamPixelSlider.Get();
    PixelateImageEffect* effect = PIE.Get();
    if (!slider || !effect) return;
    // A slider at 20.7 gives 20; as the two still differ, the same 20 is written again at the next
    // step, which changes nothing.
    if (slider->value() != float(effect->pixelDensity))
        effect->pixelDensity = static_cast<int>(slider->value());  // truncated toward zero
}

void PhotoMode::BuildBoard(Bitmap picture) {
    ShowMode(false);
    SetShown(CreateButton, true);
    // The board comes back to the all-levels page, not to the new-drawing card it came from.
    SetShown(p_.tabs.SelectGridPanel, false);
    LevelSession level;
    // The name is a hash of the pixels, so it must be taken before the picture is moved away.
    level.name = PhotoLevelName(picture);
    level.picture = std::move(picture);
    p_.flow.Open(std::move(level));
}

}  // namespace tv
