#include "common/MainScreen.h"

#include "engine/core/Screens.h"
#include "platform/Log.h"

namespace tv {

void MainScreen::Reload() {
    Log::Info("Reloading the main screen");
    // The catalogue outlives the screen, but the registry of known categories belongs to the
    // menu and is made anew with it, so the new menu builds every tile and page again.
    Screens::Load(kName);
}

}  // namespace tv
