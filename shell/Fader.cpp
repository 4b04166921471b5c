// GameManager: the full-screen fader that covers a level while it opens.
#include "shell/GameManager.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

namespace tv {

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

}  // namespace tv
