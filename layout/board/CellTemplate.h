#pragma once
// The cell template "Pixel": the root carries the Pixel behaviour; its parts are the face
// ("Background", a square spanning one world unit), the outline over it ("Border") and the
// number ("Text"). Each part sits at the middle of the cell, so a copy placed at (x, y) covers
// the unit square from (x, y) to (x + 1, y + 1).
namespace tv {

class GameObject;

class CellTemplate {
public:
    // Two digits of Roboto (0.56 em wide each, 0.71 em tall) span this many em corner to corner.
    static constexpr float kTwoDigitDiagonal = 1.33f;
    static constexpr float kNumberSize = 0.42f;  // em height in world units: two digits fill
                                                 // about 60 % of a cell's width
    // Builds the template under `holder`, which must be inactive so the template never draws.
    static GameObject* Build(GameObject* holder);
};

}  // namespace tv
