#include "shell/mySplash.h"

#include "common/LevelKeys.h"
#include "common/MainScreen.h"
#include "platform/Prefs.h"

namespace tv {

void mySplash::Start() {
    // The review request counts the pictures completed in one run of the app.
    Prefs::SetInt(LevelKeys::kLevelCompleteReview, 0);
    StartCoroutine(LoadMainScreen());
}

Task mySplash::LoadMainScreen() {
    co_await Wait(kShowSeconds);
    loadingOperation = Screens::LoadAsync(MainScreen::kName);
    // Checked once a frame. The finished load replaces this screen, which ends the sequence
    // with it; a load that found no screen still reports done.
    // The wait is a named local: GCC 12 destroys some temporaries of a co_await expression
    // twice, and a lambda holding a shared_ptr there would release the load twice.
    WaitAwaiter loaded = Until([load = loadingOperation] { return load->done; });
    co_await loaded;
}

}  // namespace tv
