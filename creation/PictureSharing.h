#pragma once
// The three ways a picture leaves the game: the current picture through the share sheet, the
// app itself (its icon, an invitation and the store page), and the current picture into the
// gallery's "Tilvane" album. "Current" is the level name on the board (PlayState::imgName),
// which the completion card, the custom art preview and the daily event preview each set to
// the picture they show.
//
// The gallery's toast follows the save's answer: "Image Saved In Gallery" (or "Image Already
// Saved" once <level>_Saved is "Yes") only when the copy was written, kSaveFailed when it was
// not, and <level>_Saved is set only by a save that happened.
#include <string>

#include "common/Installed.h"
#include "platform/Bitmap.h"

namespace tv {

class PlayState;

class PictureSharing : public Installed<PictureSharing> {
public:
    static constexpr const char* kAlbum = "Tilvane";
    static constexpr const char* kSubject = "Tilvane";
    static constexpr const char* kText = "Play and share!";
    static constexpr const char* kSavedToast = "Image Saved In Gallery";
    static constexpr const char* kAlreadySavedToast = "Image Already Saved";
    static constexpr const char* kSaveFailed = "Could not save the picture";
    // The icon is written here, in the data directory, so the sheet can attach a file.
    static constexpr const char* kIconFile = "AppIcon.png";

    explicit PictureSharing(PlayState& play) : play_(play) {}

    // The app's icon, from the layout.
    Bitmap icon;

    void btnShare();
    void btnShareApp();
    void btnSaveToGallery();

    // The file the operations hand over for `level`: <level>_Edit.png for downloaded levels,
    // else <level>.png, in the data directory.
    static std::string PictureFileOf(const std::string& level);
    // The analytics event of sharing `level`.
    static std::string SharedEventOf(const std::string& level);

private:
    // The icon as a file in the data directory; "" without an icon or when it cannot be written.
    std::string IconFile() const;
    PlayState& play_;
};

}  // namespace tv
