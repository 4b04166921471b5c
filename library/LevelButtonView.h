#pragma once
// The parts of a level button (OpenLevel) and the small changes every display rule is made of.
// A button's children, found by name: the first child is the picture; "Image" must show for a
// tap to open the level (on the shipped tiles it is the picture itself); "WaitingImage" stands
// in for it while the waiting animation runs; "CompleteIco" is the completion mark;
// "Percentage" is the gauge, an image filled in proportion with a label child "Text";
// "NewTag" marks a downloaded level that is new.
//
// Pictures are sprites made once and shared by every copy of a button: a level's own picture
// once per level, a thumbnail once per file (ThumbnailImage), which a newer capture of the same
// file replaces.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/RenderTypes.h"
#include "platform/Bitmap.h"

namespace tv {

class GameObject;

class LevelButtonView {
public:
    static constexpr const char* kImage = "Image";
    static constexpr const char* kWaitingImage = "WaitingImage";
    static constexpr const char* kCompleteIco = "CompleteIco";
    static constexpr const char* kPercentage = "Percentage";
    static constexpr const char* kPercentageText = "Text";
    static constexpr const char* kNewTag = "NewTag";
    static constexpr const char* kFooter = "Footer";  // the band under the picture
    static constexpr const char* kTitle = "Title";    // the level's name, in the footer

    // Every rule below works on a button whose parts are put away too (TileLook): it changes
    // the record the parts will be made from.

    // The first child, or null (also for a button without its parts).
    static GameObject* Picture(GameObject* button);
    static void SetPicture(GameObject* button, const Sprite* sprite);
    static void SizePicture(GameObject* button, float side);
    static bool IsGray(GameObject* button);
    // The effect goes on only when the picture has none yet, and comes off only when present.
    static void AddGrayscale(GameObject* button);
    static void RemoveGrayscale(GameObject* button);

    static void ShowPart(GameObject* button, std::string_view part, bool shown);
    static bool PartShown(GameObject* button, std::string_view part);
    // The title takes its band's whole width but for what shows at its right end (the
    // percentage or the completion mark), so a name shrinks only for a badge that is there.
    // ShowPart and SetPercentage call it.
    static void FitTitle(GameObject* button);
    // The gauge's label and fill for a fill percentage; whether it shows is the caller's.
    static void SetPercentage(GameObject* button, float value);

    // The tile's title, shown as written (downloaded text is never read for tags).
    static void SetTitle(GameObject* button, const std::string& title, bool richText);
    // A thumbnail of the data directory as the picture: decoded now on a button with parts,
    // when the parts come back on one without.
    static void SetThumbnail(GameObject* button, const std::string& fileName);

    // A copy of the button (in its current state) appended to `list`, at scale 1, with the
    // button's name.
    static GameObject* CloneInto(GameObject* button, GameObject* list);

    // The level's own picture as a sprite with nearest sampling, made once per level, with its
    // gray copy.
    static const Sprite* OwnPicture(const std::string& level, const Bitmap& tex);
    static std::string OwnPictureName(const std::string& level);
    // A picture file of the data directory (a thumbnail) decoded with nearest sampling; null
    // when it is missing or cannot be decoded. With the size of the board it was captured
    // from (the level's own picture), only the board's part of it is shown (ThumbnailImage).
    static const Sprite* DataPicture(const std::string& fileName, IntSize board = {});
    // The same for many files at once, in their order, `boards` beside them (or empty).
    // Reading and decoding, the slow part of a launch with many pictures in progress, run on
    // several threads; the sprites are made here, on the calling thread.
    static std::vector<const Sprite*> DataPictures(const std::vector<std::string>& fileNames,
                                                   const std::vector<IntSize>& boards = {});
    // The board size a level button's thumbnail was captured from: its level's picture.
    static IntSize BoardOf(GameObject* button);
};

}  // namespace tv
