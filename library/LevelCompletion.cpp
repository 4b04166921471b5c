// LevelFlow: what happens when the last cell of a level is filled.
#include "library/LevelFlow.h"

#include "board/Game.h"
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "common/Vibration.h"
#include "engine/core/Behaviour.h"
#include "library/MenuTabs.h"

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

void LevelFlow::levelComplete() {
    p_.powers.StopTimerFill();
    p_.controls.Show(false);
    SetShown(CustomSaveButtonGP, false);
    p_.play._levelCompleted = true;
    // An open drawer would stay over the completion card.
    CollapseMenus();
    if (GameObject* strip = p_.play.ColorsData.Get()) strip->SetLocalScale({0, 0, 0});
    SetShown(p_.play.LevelCompletePanel, true);
    if (!LevelKeys::IsCompleted(Level())) FirstCompletion();
    Prefs::SetString(LevelKeys::Completed(Level()), LevelKeys::kYes);
}

void LevelFlow::FirstCompletion() {
    Analytics::Event(
        LevelKind::AnalyticsPrefix(Level()) + LevelKind::AnalyticsCore(Level()) + "_Completed",
        "type", "Level_Complete");
    SoundFX::Play(&SoundFX::playLevelComplete);
    Vibration::Big();

    // Effects still flying. The effect templates carry the tag too and must survive.
    World& world = host_->gameObject()->GetWorld();
    for (GameObject* fx : world.FindAllWithTag("ColorBlast")) {
        bool isTemplate = false;
        for (int shape = 0; shape < 4; ++shape)
            isTemplate |= fx == p_.shapes.ColorBlastTemplate(shape);
        if (!isTemplate) world.Destroy(fx);
    }

    UpdateLevelButtons(CompletedPicture());

    if (PanZoom* pz = PanZoom::Instance) {
        pz->TextOpacity = 0;
        for (Image* icon : {pz->SettingsIco.Get(), pz->BackIco.Get()})
            if (icon) icon->color.a = kIconAlphaAfterPlay;
    }
    Analytics::Event("Level_Completed_" + Level());
    host_->StartCoroutine(SaveThumbnailOnComplete());
}

const Sprite* LevelFlow::CompletedPicture() const {
    const std::string name = "CompletedPicture/" + Level();
    if (LevelKind(Level()).IsDownloaded()) {
        // A downloaded level's picture lives in the data directory; without it the buttons keep
        // their old picture.
        const std::string path = DataDir::Path(LevelKeys::PictureFile(Level()));
        if (path.empty() || !DataDir::FileExists(path)) return nullptr;
        Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(path);
        if (!bytes) return nullptr;
        Result<Bitmap> picture = Decode(*bytes);
        if (!picture) return nullptr;
        return Assets::SpriteFromImage(name, picture->Width(), picture->Height(), picture->Bytes(),
                                       Filter::Nearest);
    }
    GameObject* list = p_.tabs.LevelButtonContainer.Get();
    if (list && list->FindChild(Level()) && !Picture().Empty()) {
        // The button opened this level with its own picture, the one on the board. It is the
        // sprite every copy of the button shares, so no copy loses its picture.
        return LevelButtonView::OwnPicture(Level(), Picture());
    }
    const Bitmap empty(kEmptyPictureSide, kEmptyPictureSide);
    return Assets::SpriteFromImage(name, empty.Width(), empty.Height(), empty.Bytes(),
                                   Filter::Nearest);
}

}  // namespace tv
