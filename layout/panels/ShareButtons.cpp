/*
 * Builds three icon buttons in the secondary colours and binds each to its own GameManager
 * handler; the caller chooses the size and places the button it gets back.
 */
#include "layout/panels/ShareButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "shell/GameManager.h"

namespace tv {

Button* ShareButtons::Share(GameObject* parent, float size) {
    Button* b = Ui::IconButton(parent, kShare, "share", size, Ui::Secondary);
    // The listener captures nothing, so it does not depend on anything local to this call.
    b->onClick.AddListener([] { GameManager::Call(&GameManager::btnShare); });
    return b;
}

Button* ShareButtons::ShareApp(GameObject* parent, float size) {
    Button* b = Ui::IconButton(parent, kShareApp, "person_add", size, Ui::Secondary);
    b->onClick.AddListener([] { GameManager::Call(&GameManager::btnShareApp); });
    return b;
}

Button* ShareButtons::Gallery(GameObject* parent, float size) {
    Button* b = Ui::IconButton(parent, kGallery, "download", size, Ui::Secondary);
    b->onClick.AddListener([] { GameManager::Call(&GameManager::btnSaveToGallery); });
    return b;
}

}  // namespace tv
