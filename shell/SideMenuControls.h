#pragma once
// The menu's side menu: a drawer that slides in from the left over the menu, opened by the
// header's menu control (OptionsButton, hidden while the drawer is out). Closing plays the
// close animation and hides the drawer 0.35 s after the press, so the animation is seen to
// its end; a second press while it closes schedules another hide, which changes nothing, and
// opening again cancels every hide still due.
#include "engine/core/Ref.h"
#include "engine/ui/TweenSpec.h"

namespace tv {

class Behaviour;

class SideMenuControls {
public:
    static constexpr float kCloseSeconds = 0.35f;
    // The names the two animations play under; each removes the other, as one animation
    // controller plays one state at a time.
    static constexpr const char* kOpenAnimation = "SideMenuOpenAnim";
    static constexpr const char* kCloseAnimation = "SideMenuCloseAnim";
    static constexpr const char* kCloseCall = "closeSideMenu";

    // `host` runs the delayed hide; it outlives this.
    explicit SideMenuControls(Behaviour& host) : host_(&host) {}

    ObjRef SideMenu;
    TweenSpec SideMenuOpenAnim, SideMenuCloseAnim;
    ObjRef OptionsButton;
    // The daily-rewards panel's canvas, opened from the side menu.
    ObjRef DailyRewardsPanel;

    void btnSideMenu();
    void closeSideMenu();
    // The settings control's close: the same animation and hide, without the click and the
    // event the menu control sends (the settings control sends its own); only when shown.
    void CloseWithoutPress();
    // Out, or on its way in; a drawer that is closing still counts, as it is still drawn.
    bool Shown() const { return IsShown(SideMenu); }
    bool Closing() const;

    // Shows the rewards panel's canvas; the panel refreshes itself as it shows.
    void btnDailyRewards();

private:
    void StartClose();
    void Animate(const char* name, const TweenSpec& spec, const char* other);
    Behaviour* host_;
};

}  // namespace tv
