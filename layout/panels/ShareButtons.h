#pragma once
// The round share, invite and gallery buttons that the completion card and the daily event
// preview carry: each plays the click and acts on the picture its place shows (the level name
// on the board) through GameManager's btnShare, btnShareApp and btnSaveToGallery.
#include "engine/core/Math.h"

namespace tv {

class Button;
class GameObject;

class ShareButtons {
public:
    static constexpr const char* kShare = "ShareButton";
    static constexpr const char* kShareApp = "ShareAppButton";
    static constexpr const char* kGallery = "SaveToGalleryButton";

    static Button* Share(GameObject* parent, float size);
    static Button* ShareApp(GameObject* parent, float size);
    static Button* Gallery(GameObject* parent, float size);
};

}  // namespace tv
