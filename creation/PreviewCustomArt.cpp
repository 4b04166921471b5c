/*
 * Makes the tapped tile's object name the current imgName, then opens the preview panel with the
 * tile's own sprite.
 */
#include "creation/PreviewCustomArt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/GameManager.h"

namespace tv {

void PreviewCustomArt::btnPreview() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->imgName = gameObject()->Name();
    GameObject* picture = gameObject()->GetChild(0);
    const Image* image = picture ? picture->GetComponent<Image>() : nullptr;
    // A tile without a picture still opens the panel, with null.
    gm->btnShowCustomPreviewPanel(image ? &image->sprite : nullptr);
}

}  // namespace tv
