// GameManager: what happens when the last cell of a level is filled.
#include "shell/GameManager.h"

#include "board/PanZoom.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/SoundFX.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "library/LevelButtonView.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Prefs.h"

namespace tv {

void GameManager::levelComplete() {
    DisableTimerFill();
    for (const ObjRef* o : {&ZoomBtns, &CustomSaveButtonGP, &SettingsButton, &BackButton,
                            &ShapesButton, &PowerButton, &PowerUpsCollapseAnimator})
        SetShown(*o, false);
    _levelCompleted = true;
    // An open drawer would stay over the completion card.
    CollapseMenus();
    if (GameObject* strip = ColorsData.Get()) strip->SetLocalScale({0, 0, 0});
    SetShown(LevelCompletePanel, true);
    if (!LevelKeys::IsCompleted(imgName)) FirstCompletion();
    Prefs::SetString(LevelKeys::Completed(imgName), LevelKeys::kYes);
}

void GameManager::FirstCompletion() {
    Analytics::Event(
        LevelKind::AnalyticsPrefix(imgName) + LevelKind::AnalyticsCore(imgName) + "_Completed",
        "type", "Level_Complete");
    SoundFX::Play(&SoundFX::playLevelComplete);
    VibrationBig();

    // Effects still flying. The effect templates carry the tag too and must survive.
    World& world = gameObject()->GetWorld();
    for (GameObject* fx : world.FindAllWithTag("ColorBlast")) {
        bool isTemplate = false;
        for (int shape = 0; shape < 4; ++shape) isTemplate |= fx == ColorBlastTemplate(shape);
        if (!isTemplate) world.Destroy(fx);
    }

    UpdateLevelButtons(CompletedPicture());

    if (PanZoom* pz = PanZoom::Instance) {
        pz->TextOpacity = 0;
        for (Image* icon : {pz->SettingsIco.Get(), pz->BackIco.Get()})
            if (icon) icon->color.a = kIconAlphaAfterPlay;
    }
    Analytics::Event("Level_Completed_" + imgName);
    StartCoroutine(SaveThumbnailOnComplete());
}

const Sprite* GameManager::CompletedPicture() const {
    const std::string name = "CompletedPicture/" + imgName;
    if (LevelKind(imgName).IsDownloaded()) {
        // A downloaded level's picture lives in the data directory; without it the buttons keep
        // their old picture.
        const std::string path = DataDir::Path(LevelKeys::PictureFile(imgName));
        if (path.empty() || !DataDir::FileExists(path)) return nullptr;
        Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(path);
        if (!bytes) return nullptr;
        Result<Bitmap> picture = Decode(*bytes);
        if (!picture) return nullptr;
        return Assets::SpriteFromImage(name, picture->Width(), picture->Height(), picture->Bytes(),
                                       Filter::Nearest);
    }
    GameObject* list = LevelButtonContainer.Get();
    if (list && list->FindChild(imgName) && !Texture.Empty()) {
        // The button opened this level with its own picture, which is the one in Texture. It is
        // the sprite every copy of the button shares, so no copy loses its picture.
        return LevelButtonView::OwnPicture(imgName, Texture);
    }
    const Bitmap empty(kEmptyPictureSide, kEmptyPictureSide);
    return Assets::SpriteFromImage(name, empty.Width(), empty.Height(), empty.Bytes(),
                                   Filter::Nearest);
}

}  // namespace tv
