// GameManager: arming and disarming the power-ups.
#include "shell/GameManager.h"

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "engine/audio/AudioSource.h"
#include "shell/SoundFX.h"

namespace tv {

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

void GameManager::ConsumeAutoFill() {
    // An armed auto fill is used up by the first fill of any kind, right or wrong.
    if (!_PowerAutoFill) return;
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    _PowerAutoFill = false;
    if (SoundFX::Instance) SoundFX::Instance->playPowerAuto();
}

}  // namespace tv
