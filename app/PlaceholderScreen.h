#pragma once
// A stand-in for the game's main screen "Game" until the board and menus are built: the
// title, a line saying what is coming, and a button whose tap count is kept in the preference
// store (so it also shows that progress survives a restart). Registered only when nothing
// else has registered "Game".
namespace tv {

class PlaceholderScreen {
public:
    static constexpr const char* kScreenName = "Game";
    static constexpr const char* kTapsKey = "PlaceholderTaps";

    static void Register();
};

}  // namespace tv
