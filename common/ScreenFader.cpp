/*
 * Raises the fader with one write and lowers it with a tween followed by a final write, both as
 * sequences on the host. SetAlpha keeps the canvas group, its hold on taps and the image's own
 * alpha in step, and a missing fader object makes each call do nothing.
 */
#include "common/ScreenFader.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

namespace tv {

void ScreenFader::ShowFade() {
    host_->StartCoroutine(fadeOnOff(1));
}
void ScreenFader::HideFade() {
    host_->StartCoroutine(fadeOnOff(0));
}

bool ScreenFader::IsUp() const {
    GameObject* f = Fader.Get();
    if (!f || !f->ActiveInHierarchy()) return false;
    auto* group = f->GetComponent<CanvasGroup>();
    return group && group->alpha != 0;
}

void ScreenFader::SetAlpha(float alpha) {
    GameObject* f = Fader.Get();
    if (!f) return;
    // A shown but transparent fader must not swallow the taps meant for the board below it.
    if (auto* group = f->GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        group->blocksRaycasts = alpha > 0;
    }
    if (auto* img = f->GetComponent<Image>()) img->color.a = alpha;
}

Task ScreenFader::fadeOnOff(float alpha) {
    GameObject* f = Fader.Get();
    if (!f) co_return;
    if (alpha > 0) {
        Tweens::Remove(f, "Fade");
        f->SetActive(true);
        SetAlpha(alpha);
        co_return;
    }
    // Lowering starts from the alpha the group has now, so a fader already at 0.4 goes on from 0.4
    // instead of jumping back to 1.
    float from = 1;
    if (auto* group = f->GetComponent<CanvasGroup>()) from = group->alpha;
    Tweens::Play(f, "Fade", Tweens::FadeTo(from, 0, kFadeSeconds));
    co_await Wait(kFadeSeconds);
    // The object stays active at alpha 0, which is why IsUp looks at the alpha as well.
    SetAlpha(0);
}

}  // namespace tv
