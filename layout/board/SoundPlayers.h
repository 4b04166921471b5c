#pragma once
// The SoundFX object and its players, one per kind of sound, each with its synthesised clip;
// and the fill sounds a cell picks from at random.
namespace tv {

class GameManager;
class World;

class SoundPlayers {
public:
    static void Build(World& world, GameManager& manager);
};

}  // namespace tv
