#pragma once
// The shape buttons, one per cell shape, named after their shape word (the handlers read the
// shape from the name):
//   play screen ("Shape<Word>"): "Active" (a tinted chip behind, the marker), "Ico" (the face
//     sprite, in an unfilled cell's gray) and "ShapeBorder" (the border sprite, in ink)
//   completion panel ("LevelComplete<Word>"): first child "Image" (the face sprite, in the
//     accent colour), second child "Active" (a ring around it, the marker)
// Markers start hidden; the board shows the current shape's when it is built.
namespace tv {

class Button;
class GameObject;

class ShapeButtons {
public:
    static Button* Play(GameObject* parent, int shape, float side);
    static Button* Panel(GameObject* parent, int shape, float side);
};

}  // namespace tv
