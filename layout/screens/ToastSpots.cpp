/*
 * Chooses where toasts go by whether the main menu is active when For is called, through an
 * installed function that looks up the current manager itself.
 */
#include "layout/screens/ToastSpots.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"
#include "layout/menu/MainMenuLayout.h"
#include "layout/menu/MenuStyle.h"
#include "shell/GameManager.h"

namespace tv {

ToastLayer::Spot ToastSpots::For(const GameManager* gm) {
    ToastLayer::Spot spot;
    spot.fromTop = true;
    const GameObject* menu = gm ? gm->MainMenu.Get() : nullptr;
    // A null manager, an unset menu or a menu under an inactive parent falls through to the play
    // spot, which leaves left and maxWidth at their defaults.
    if (menu && menu->ActiveInHierarchy()) {
        const float pill = 110;  // one line: the line and the padding
        spot.offset = (MenuStyle::HeaderHeight - pill) / 2;
        spot.left = kMenuLeft;
        spot.maxWidth = Canvas::kReferenceResolution.x - MainMenuLayout::kHeaderIconsWidth -
                        kMenuLeft - Theme::Spacing;
        return spot;
    }
    spot.offset = kPlayTop;
    return spot;
}

void ToastSpots::Install() {
    ToastLayer::SetSpot([] { return For(GameManager::Instance); });
}

}  // namespace tv
