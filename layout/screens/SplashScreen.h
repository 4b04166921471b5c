#pragma once
// The splash screen "Splash", the first screen of every launch: the emblem and the game's name
// on the cream background, and the mySplash behaviour that loads the main screen after it.
namespace tv {

class World;

class SplashScreen {
public:
    static constexpr const char* kName = "Splash";

    static void Register();
    static void Build(World& world);
};

}  // namespace tv
