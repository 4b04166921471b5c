#pragma once
// The daily event preview: a framed picture (large, nearest-sampled), its progress ring
// ("Percentage" with "Text") and completed mark ("CompleteIco"), the spinning download
// indicator, an info line, the play button and the share, invite and gallery buttons. Fills the
// GameManager's preview fields.
namespace tv {

class GameObject;
class GameManager;

class EventPreviewCard {
public:
    static void Build(GameObject* page, GameManager& manager);
};

}  // namespace tv
