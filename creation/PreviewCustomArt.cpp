/*
 * Sets the tile's name as the current level before showing its picture, and changes nothing unless
 * both the editor front and play state exist.
 */
#include "creation/PreviewCustomArt.h"

#include "board/PlayState.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace tv {

void PreviewCustomArt::btnPreview() {
    EditorFront* front = EditorFront::Current();
    PlayState* play = PlayState::Current();
    if (!front || !play) return;
    play->imgName = gameObject()->Name();
    front->ShowPreviewOf(gameObject()->GetChild(0));
}

}  // namespace tv
