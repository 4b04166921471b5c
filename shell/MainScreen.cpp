#include "shell/MainScreen.h"

#include "engine/core/Screens.h"
#include "platform/Log.h"

namespace tv {

void MainScreen::Reload() {
    Log::Info("Reloading the main screen");
    Screens::Load(kName);
}

}  // namespace tv
