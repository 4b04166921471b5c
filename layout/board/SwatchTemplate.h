#pragma once
// The palette-entry template: a round button showing one number on its colour. From the back:
// the highlight frame `newBorder` (shown while selected), the outline ring "Border", the
// progress ring `Filler` in its own container over a faint track, the colour disc
// "Background", the number "Txt" and the done mark `imgDone` (hidden until the number is
// finished).
namespace tv {

class GameObject;

class SwatchTemplate {
public:
    static constexpr float kSize = 184;  // canvas units; a comfortable thumb target
    // Builds the template under the inactive `holder`.
    static GameObject* Build(GameObject* holder);
};

}  // namespace tv
