#pragma once
// The thumbnail capture on the board's canvas: the two capture frames (invisible), the
// "Saving..." label and the SaveThumbnail component, wired into GameManager.
//
//   rectTransformToSH       exactly the board area of the play screen, the part above the
//                           palette strip's band; its pivot at its centre
//   rectTransformToSHStory  a square as wide as the reference layout, about the same centre,
//                           for story parts, whose thumbnails are shown square
//   SavingText              in the strip's band, outside both frames, so it is never captured
namespace tv {

class GameManager;
class GameObject;
class SaveThumbnail;

class CaptureFrames {
public:
    static SaveThumbnail* Build(GameObject* canvas, GameManager& manager);
};

}  // namespace tv
