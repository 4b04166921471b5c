#pragma once
// The celebration over a finished picture (the controller's LevelCompleteParticles): bursts of
// coloured pieces from the top of the camera's view, sized to the view so they look the same
// on a small board and a big one. Built hidden under the camera; showing it plays it.
#include "engine/core/Behaviour.h"

namespace tv {

class Camera;

class Confetti : public BehaviourT<Confetti> {
public:
    static GameObject* Build(GameObject* cameraObject);

    void Awake() override { SetReceivesUpdate(false); }
    void OnEnable() override;
};

}  // namespace tv
