// GameManager: the storage permission panel's two controls and the three answers to its
// request. The answer can come after the main screen was reloaded, so each handler acts on the
// GameManager alive at that moment, never on the one that asked.
#include <string>

#include "common/Messages.h"
#include "engine/core/Ref.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr const char* kCannotPlay = "You cannot play new levels";
constexpr const char* kCanPlay = "You can play new levels now";

void Refused(const std::string& /*permission*/) {
    GameManager::Call(&GameManager::ShowMessage, Messages::Translate(kCannotPlay));
}

void Granted(const std::string& /*permission*/) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->ShowMessage(Messages::Translate(kCanPlay));
    // The catalogue step of start-up, without its permission test.
    if (gm->loadLevelCatalogue) gm->loadLevelCatalogue();
}

}  // namespace

void GameManager::PermissionYes() {
    // Each press asks again; the platform decides whether its dialog shows.
    if (Permissions* permissions = Services::Current().permissions)
        permissions->Request(kStoragePermission, callbacks);
    SetShown(PermissionPanel, false);
}

void GameManager::HidePermissionPanel() {
    ShowMessage(Messages::Translate(kCannotPlay));
    SetShown(PermissionPanel, false);
}

Permissions::Callbacks GameManager::PermissionAnswers() {
    return {.denied = Refused, .granted = Granted, .deniedDontAskAgain = Refused};
}

}  // namespace tv
