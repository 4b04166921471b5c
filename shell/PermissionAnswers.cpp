// GameManager: the three answers to the storage permission request. The answer can come after
// the main screen was reloaded, so each handler acts on the GameManager alive at that moment,
// never on the one that asked.
#include <string>

#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr const char* kCannotPlay = "You cannot play new levels";
constexpr const char* kCanPlay = "You can play new levels now";

void Refused(const std::string& /*permission*/) {
    GameManager::Call(&GameManager::ShowMessage, kCannotPlay);
}

void Granted(const std::string& /*permission*/) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->ShowMessage(kCanPlay);
    // The catalogue step of start-up, without its permission test.
    if (gm->loadLevelCatalogue) gm->loadLevelCatalogue();
}

}  // namespace

Permissions::Callbacks GameManager::PermissionAnswers() {
    return {.denied = Refused, .granted = Granted, .deniedDontAskAgain = Refused};
}

}  // namespace tv
