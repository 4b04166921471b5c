#pragma once
// The background-music object of the main screen: a root tagged "BGMusic" with the music
// player and the MusicManager. The first one lives for the whole run; the one each reload
// builds removes itself (MusicManager).
namespace tv {

class GameObject;
class World;

class BackgroundMusic {
public:
    static constexpr float kVolume = 0.45f;  // under the effects, which carry the feedback

    static GameObject* Build(World& world);
};

}  // namespace tv
