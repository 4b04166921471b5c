#pragma once
// Sits on the all-levels list and, once, when the menu is created, fills the two My Work lists
// and marks every button of the list from the stored state, in list order:
//   completed                  a copy goes to the completed list; the button shows its mark
//   in progress, with a        the button shows the thumbnail; a copy goes to the in-progress
//   thumbnail file             list; then the button shows its gauge
//   anything else              the picture turns gray (an in-progress level whose thumbnail
//                              was deleted reads as not started and has no My Work entry)
// then lays the list out at once.
//
// It runs at creation rather than on the first frame: the controller's start-up may open My
// Work (after custom art was deleted), and the lists must be full by then. Custom art
// (library/CustomArtList) ends the completed list.
#include "engine/core/Behaviour.h"

namespace tv {

struct Sprite;

class CheckProgress : public BehaviourT<CheckProgress> {
public:
    void Awake() override;

private:
    // `thumbnail`: the level's thumbnail when it is in progress and the file exists.
    void Mark(GameObject* button, const Sprite* thumbnail, GameObject* completed,
              GameObject* inProgress);
    // Shows the gauge; the copy in My Work's in-progress list is made before it.
    static void MarkInProgress(GameObject* button, GameObject* inProgress);
};

}  // namespace tv
