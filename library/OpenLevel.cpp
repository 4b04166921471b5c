#include "library/OpenLevel.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Grayscale.h"
#include "library/FillPercentage.h"
#include "library/LevelKeys.h"
#include "library/LevelKind.h"
#include "library/ThumbnailButtons.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// Grays the picture at the not-started size, unless it is gray already.
void ShowGray(GameObject* button) {
    GameObject* pic = button->GetChild(0);
    if (!pic || pic->GetComponent<Grayscale>()) return;
    pic->AddComponent<Grayscale>();
    ThumbnailButtons::SizePicture(button, OpenLevel::kPictureSide);
}

void ShowCompleted(GameObject* button, const std::string& level, const Bitmap& tex) {
    if (!tex.Empty())
        if (const Sprite* own = Assets::SpriteFromImage("LevelPicture/" + level, tex.Width(),
                                                        tex.Height(), tex.Bytes(), Filter::Nearest))
            ThumbnailButtons::SetPicture(button, *own, true);
    ThumbnailButtons::ShowPart(button, "CompleteIco", true);
    ThumbnailButtons::ShowPart(button, "Percentage", false);
    ThumbnailButtons::SizePicture(button, OpenLevel::kPictureSide);
}

// The capture in colour when there is one; a downloaded level without one shows gray.
void ShowInProgress(GameObject* button, const std::string& level) {
    const std::string file = LevelKeys::ThumbnailFile(level);
    const std::string path = DataDir::Path(file);
    Result<Bitmap> thumbnail = Status::Fail("no thumbnail");
    if (!path.empty() && DataDir::FileExists(path)) thumbnail = ThumbnailImage::Load(path);
    const bool downloaded = LevelKind(level).IsDownloaded();
    if (thumbnail) {
        ThumbnailButtons::SetPicture(button, *ThumbnailImage::MakeSprite(file, *thumbnail), true);
        if (downloaded) ThumbnailButtons::SizePicture(button, OpenLevel::kThumbnailSide);
    } else if (downloaded) {
        ShowGray(button);
    }
    ThumbnailButtons::ShowPart(button, "Percentage", true);
    ThumbnailButtons::SetPercentage(button, FillPercentage::Of(level));
}

}  // namespace

void OpenLevel::StartLevel() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->imgName.empty()) return;
    GameObject* image = gameObject()->FindChild("Image");
    const bool ready =
        LevelKind(gameObject()->Name()).IsStoryPart() || (image && image->ActiveInHierarchy());
    if (!ready) return;  // the waiting animation still runs
    gm->tmpCatName = Category;
    gm->selectTexture(tex);
}

void OpenLevel::UpdateMe(const std::string& levelName) {
    if (!LevelKeys::IsInProgress(levelName))
        ShowGray(gameObject());
    else if (LevelKeys::IsCompleted(levelName))
        ShowCompleted(gameObject(), levelName, tex);
    else
        ShowInProgress(gameObject(), levelName);
}

}  // namespace tv
