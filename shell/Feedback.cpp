// GameManager: the toast that tells the player something.
#include "shell/GameManager.h"

#include "platform/services/Services.h"

namespace tv {

void GameManager::ShowMessage(const std::string& text) {
    Services::Current().toasts->Show(text, Toasts::Duration::Long);
}

}  // namespace tv
