#include "shell/GameManager.h"

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "library/LevelKeys.h"
#include "library/LevelKind.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"
#include "shell/Settings.h"
#include "shell/SoundFX.h"

namespace tv {

namespace {

void SetShown(const ObjRef& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

}  // namespace

void GameManager::Awake() {
    // The cell shapes the asset registry draws, unless the layout gave others.
    const Sprite** faces[] = {&ShapeSqaure, &ShapeCircle, &ShapeTriangle, &ShapePolygon};
    const Sprite** borders[] = {&ShapeBorderSquare, &ShapeBorderCircle, &ShapeBorderTriangle,
                                &ShapeBorderPolygon};
    for (size_t i = 0; i < kShapeNames.size(); ++i) {
        const std::string name = "Cell" + std::string(kShapeNames[i]);
        if (!*faces[i]) *faces[i] = Assets::Sprite(name);
        if (!*borders[i]) *borders[i] = Assets::Sprite(name + "Border");
    }
}

// --- names

// --- powers

void GameManager::DisarmPowers() {
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    _PowerExplosionFill = _PowerMagicFill = _PowerAutoFill = _PowerTimerFill = false;
}

void GameManager::DisableTimerFill() {
    if (SoundFX::Instance) SoundFX::Instance->playButtonClick();
    DisarmPowers();
    if (Game* game = Game::Instance) {
        for (const Ref<ColorSwatch>& entry : game->ColorSwatches)
            if (ColorSwatch* s = entry.Get(); s && !s->Selected)
                if (GameObject* frame = s->newBorder.Get()) frame->SetActive(false);
    }
    if (SoundFX::Instance)
        if (AudioSource* timer = SoundFX::Instance->PowerTimerAS.Get()) timer->Stop();
}

// --- haptics

namespace {

void Haptic(Haptics::Kind kind) {
    if (!Settings::IsOn(Settings::Switch::Vibration)) return;
    // The engine installs every service before game code runs, so the slot is never empty.
    Services::Current().haptics->Play(kind);
}

}  // namespace

void GameManager::VibrationSmall() {
    Haptic(Haptics::Kind::MediumImpact);
}
void GameManager::VibrationMedium() {
    Haptic(Haptics::Kind::HeavyImpact);
}
void GameManager::VibrationBig() {
    Haptic(Haptics::Kind::Vibrate);
}

void GameManager::ShowMessage(const std::string& text) {
    Services::Current().toasts->Show(text, Toasts::Duration::Long);
}

// --- fader

void GameManager::ShowFade() {
    StartCoroutine(fadeOnOff(1));
}
void GameManager::HideFade() {
    StartCoroutine(fadeOnOff(0));
}

void GameManager::SetFaderAlpha(float alpha) {
    GameObject* f = Fader.Get();
    if (!f) return;
    // A shown but transparent fader must not swallow the taps meant for the board below it.
    if (auto* group = f->GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        group->blocksRaycasts = alpha > 0;
    }
    if (auto* img = f->GetComponent<Image>()) img->color.a = alpha;
}

Task GameManager::fadeOnOff(float alpha) {
    GameObject* f = Fader.Get();
    if (!f) co_return;
    if (alpha > 0) {
        Tweens::Remove(f, "Fade");
        f->SetActive(true);
        SetFaderAlpha(alpha);
        co_return;
    }
    float from = 1;
    if (auto* group = f->GetComponent<CanvasGroup>()) from = group->alpha;
    Tweens::Play(f, "Fade", Tweens::FadeTo(from, 0, kFadeSeconds));
    co_await Wait(kFadeSeconds);
    SetFaderAlpha(0);
}

// --- completion

void GameManager::levelComplete() {
    DisableTimerFill();
    for (const ObjRef* o : {&ZoomBtns, &CustomSaveButtonGP, &SettingsButton, &BackButton})
        SetShown(*o, false);
    _levelCompleted = true;
    if (GameObject* strip = ColorsData.Get()) strip->SetLocalScale({0, 0, 0});
    SetShown(LevelCompletePanel, true);
    if (!LevelKeys::IsCompleted(imgName)) FirstCompletion();
    Prefs::SetString(LevelKeys::Completed(imgName), LevelKeys::kYes);
}

void GameManager::FirstCompletion() {
    Analytics::Event(
        LevelKind::AnalyticsPrefix(imgName) + LevelKind::AnalyticsCore(imgName) + "_Completed",
        "type", "Level_Complete");
    if (SoundFX::Instance) SoundFX::Instance->playLevelComplete();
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
        // The button opened this level with its own picture, which is the one in Texture.
        return Assets::SpriteFromImage(name, Texture.Width(), Texture.Height(), Texture.Bytes(),
                                       Filter::Nearest);
    }
    const Bitmap empty(kEmptyPictureSide, kEmptyPictureSide);
    return Assets::SpriteFromImage(name, empty.Width(), empty.Height(), empty.Bytes(),
                                   Filter::Nearest);
}

namespace {

GameObject* ButtonIn(const ObjRef& list, const std::string& level) {
    GameObject* l = list.Get();
    return l ? l->FindChild(level) : nullptr;
}

// The button's first child shows its picture at the size of a library tile.
void ShowPicture(GameObject* button, const Sprite* picture, bool colour) {
    GameObject* pic = button->GetChild(0);
    if (!pic) return;
    if (auto* img = pic->GetComponent<Image>(); img && picture) img->sprite = *picture;
    if (auto* rt = pic->GetComponent<RectTransform>())
        rt->sizeDelta = {GameManager::kButtonPictureSide, GameManager::kButtonPictureSide};
    if (colour)
        if (auto* gray = pic->GetComponent<Grayscale>()) pic->RemoveComponent(gray);
}

void ShowPart(GameObject* button, const char* part, bool shown) {
    if (GameObject* p = button->FindChild(part)) p->SetActive(shown);
}

}  // namespace

void GameManager::UpdateLevelButtons(const Sprite* picture) {
    GameObject* all = ButtonIn(LevelButtonContainer, imgName);
    if (all) {
        ShowPicture(all, picture, false);
        ShowPart(all, "CompleteIco", true);
        ShowPart(all, "Percentage", false);
    }
    if (GameObject* fresh = ButtonIn(NewLevelsContainer, imgName)) {
        ShowPicture(fresh, picture, true);
        ShowPart(fresh, "Percentage", false);
        ShowPart(fresh, "CompleteIco", true);
    }
    GameObject* done = MyWorkContainer_Completed.Get();
    if (GameObject* working = ButtonIn(MyWorkContainer_InProgress, imgName)) {
        ShowPicture(working, picture, false);
        if (done) working->SetParent(done);
    } else if (all && done) {
        GameObject* copy = gameObject()->GetWorld().Instantiate(all, done);
        copy->SetLocalScale({1, 1, 1});
        copy->SetName(imgName);
        ShowPart(copy, "Percentage", false);
        ShowPart(copy, "CompleteIco", false);
        ShowPicture(copy, nullptr, true);
    }
    // The category tile counters come with the menu pages; without them this step has
    // nothing to count.
    if (all) ShowPicture(all, picture, true);
}

Task GameManager::SaveThumbnailOnComplete() {
    _saveThumbnail = true;
    if (LevelKind(imgName).HasThumbnail() && saveThumbnailNow) {
        saveThumbnailNow(false);
    } else {
        // No capture to wait for: celebrate now, as the capture would once it is written.
        _saveThumbnail = false;
        if (!changeShape) SetShown(LevelCompleteParticles, true);
        World& world = gameObject()->GetWorld();
        for (GameObject* button : world.FindAllWithTag("EventButton"))
            if (!button->Parent()) world.Destroy(button);
    }
    co_await Wait(kCaptureHold);
    _saveThumbnail = false;
}

// --- board helpers

void GameManager::fillPixelsGrayScale() {
    Game* game = Game::Instance;
    if (!game) return;
    for (const Ref<Pixel>& ref : game->Pixels)
        if (Pixel* p = ref.Get(); p && !p->IsFilledIn()) p->fillGray();
}

std::array<ObjRef*, 8> GameManager::ShapeMarkers() {
    return {&ActiveSquareGP,
            &ActiveCircleGP,
            &ActiveTriangleGP,
            &ActivePolygonGP,
            &LevelCompleteActiveSquare,
            &LevelCompleteActiveCircle,
            &LevelCompleteActiveTriangle,
            &LevelCompleteActivePolygon};
}

void GameManager::ShowShapeMarkers(int shape) {
    const std::array<ObjRef*, 8> markers = ShapeMarkers();
    for (size_t i = 0; i < markers.size(); ++i) SetShown(*markers[i], int(i % 4) == shape);
}

int GameManager::ShapeIndex(std::string_view name) {
    for (size_t i = 0; i < kShapeNames.size(); ++i)
        if (name == kShapeNames[i]) return int(i);
    return -1;
}

const Sprite* GameManager::ShapeSprite(int shape) const {
    const Sprite* faces[] = {ShapeSqaure, ShapeCircle, ShapeTriangle, ShapePolygon};
    return shape >= 0 && shape < 4 ? faces[shape] : nullptr;
}

const Sprite* GameManager::ShapeBorderSprite(int shape) const {
    const Sprite* borders[] = {ShapeBorderSquare, ShapeBorderCircle, ShapeBorderTriangle,
                               ShapeBorderPolygon};
    return shape >= 0 && shape < 4 ? borders[shape] : nullptr;
}

GameObject* GameManager::ColorBlastTemplate(int shape) const {
    const ObjRef* templates[] = {&ColorBlastFXSquare, &ColorBlastFXCircle, &ColorBlastFXTriangle,
                                 &ColorBlastFXPolygon};
    return shape >= 0 && shape < 4 ? templates[shape]->Get() : nullptr;
}

}  // namespace tv
