#include "shell/MainScreen.h"

#include "engine/core/Screens.h"
#include "online/FirebaseLevels.h"
#include "platform/Log.h"

namespace tv {

void MainScreen::Reload() {
    Log::Info("Reloading the main screen");
    // The catalogue outlives the screen; with its categories still known, the new menu's
    // buttons would find every category registered and build no tiles or pages.
    FirebaseLevels::ForgetCategories();
    Screens::Load(kName);
}

}  // namespace tv
