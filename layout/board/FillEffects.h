#pragma once
// The four fill-effect templates, one per cell shape: a short burst of small pieces of that
// shape, tagged "ColorBlast" so that finishing a level can sweep away the copies still flying.
namespace tv {

class GameManager;
class GameObject;

class FillEffects {
public:
    static constexpr const char* kTag = "ColorBlast";
    // Builds the templates under the inactive `holder` and hands them to the game manager.
    static void Build(GameObject* holder, GameManager& manager);
};

}  // namespace tv
