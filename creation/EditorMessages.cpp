/*
 * Shows a message through the game manager, translated first if its hook is set; without a manager
 * the text is dropped.
 */
#include "creation/EditorMessages.h"

#include "shell/GameManager.h"

namespace tv {

void EditorMessages::Say(const std::string& text) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->ShowMessage(gm->changeLanguageText ? gm->changeLanguageText(text) : text);
}

}  // namespace tv
