#pragma once
// The main screen "Game" as the game's behaviours see it: its name, and the one call that makes
// it again. A reload destroys every object of the screen and builds it anew in the same
// process, so every start-up hook runs again; the objects kept on load (the persistent
// services, among them the music) and the preference store live on.
namespace tv {

class MainScreen {
public:
    static constexpr const char* kName = "Game";

    // Rebuilds the main screen at the end of this frame. The engine commits the store to disk
    // just before the old screen goes, so whatever the player did is on disk before anything
    // is made again.
    static void Reload();
};

}  // namespace tv
