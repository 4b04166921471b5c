// GameManager: the level flow: the capture after completion and the gray board a player leaves.
#include "shell/GameManager.h"

#include "board/Game.h"
#include "board/Pixel.h"
#include "library/LevelKind.h"

namespace tv {

namespace {

void SetShown(const ObjRef& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

}  // namespace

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

}  // namespace tv
