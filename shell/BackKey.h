#pragma once
// The back key (the phone's back button, Escape on the desktop), once per press: it closes the
// overlay on top, if one shows; on the completion card it goes home; with nothing open it
// leaves the board or the editor (as the on-screen back control does), and on the menu or My
// Work it ends the app.
//
// The overlays are one table, topmost first: an overlay listed earlier is drawn over the ones
// after it whenever both can show at once (a panel over a drawer on a board, the delete
// question over the art's preview). Each entry says when it shows and how it closes: the way
// its own close control does.
#include <span>

namespace tv {

class GameManager;

class BackKey {
public:
    struct Overlay {
        const char* name;
        bool (*shown)(GameManager&);
        void (*close)(GameManager&);
    };
    static std::span<const Overlay> Overlays();

    // One press.
    static void Press(GameManager& gm);
};

}  // namespace tv
