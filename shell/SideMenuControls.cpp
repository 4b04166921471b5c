#include "shell/SideMenuControls.h"

#include "common/SoundFX.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Tweens.h"
#include "platform/Analytics.h"
#include "shell/DailyRewardsView.h"

namespace tv {

void SideMenuControls::btnSideMenu() {
    SoundFX::Click();
    if (Shown()) {
        StartClose();
    } else {
        host_->CancelInvoke(kCloseCall);
        SetShown(SideMenu, true);
        Animate(kOpenAnimation, SideMenuOpenAnim, kCloseAnimation);
        SetShown(OptionsButton, false);
    }
    Analytics::Event("Side_Menu_Settings_Mainmenu");
}

void SideMenuControls::closeSideMenu() {
    SetShown(SideMenu, false);
    SetShown(OptionsButton, true);
}

void SideMenuControls::CloseWithoutPress() {
    if (Shown()) StartClose();
}

bool SideMenuControls::Closing() const {
    return host_->IsInvoking(kCloseCall);
}

void SideMenuControls::StartClose() {
    // Each press schedules its own hide, as the first one's is never moved: the drawer goes
    // 0.35 s after the first press whatever follows.
    host_->Invoke(kCloseCall, kCloseSeconds, [this] { closeSideMenu(); });
    Animate(kCloseAnimation, SideMenuCloseAnim, kOpenAnimation);
}

void SideMenuControls::Animate(const char* name, const TweenSpec& spec, const char* other) {
    GameObject* menu = SideMenu.Get();
    if (!menu) return;
    Tweens::Remove(menu, other);
    Tweens::Play(menu, name, spec);
}

void SideMenuControls::btnDailyRewards() {
    SoundFX::Click();
    GameObject* canvas = DailyRewardsPanel.Get();
    if (!canvas) return;
    // Shown again while already open, it still draws today's state afresh.
    if (canvas->ActiveSelf())
        if (auto* view = canvas->GetComponentInChildren<DailyRewardsView>()) view->Refresh();
    canvas->SetActive(true);
}

}  // namespace tv
