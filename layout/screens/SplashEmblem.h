#pragma once
// The splash screen's emblem: a heart of pixels with a sprout on top, drawn like a level of
// the game. Its pale numbered cells show first; the coloured cells pop in over them in a
// diagonal wave, as if painted by number, then the stem grows and the two leaves open. The
// whole animation is over within 0.9 s of scaled time, inside the splash's second.
#include "engine/core/Math.h"
#include "platform/Bitmap.h"

namespace tv {

class GameObject;

class SplashEmblem {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* leave1 = nullptr;  // the left leaf, one picture
        GameObject* leave2 = nullptr;  // the right leaf, one picture
    };
    static constexpr float kPitch = 64;  // canvas units from one cell to the next

    // Under `parent`, centred `offset` canvas units from its centre.
    static Parts Build(GameObject* parent, Vec2 offset);
    // The emblem, coloured in, on a cream square: the app's icon (640 x 640).
    static Bitmap IconPicture();
};

}  // namespace tv
