#pragma once
// Sits on a list that fills itself later (the new-levels list, whose buttons arrive with the
// downloads) and shows its note only while the list has no entry, so a page is never blank and
// never shows "nothing here" above its pictures.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class EmptyListNote : public BehaviourT<EmptyListNote> {
public:
    ObjRef note;

    void Start() override { Update(); }
    void Update() override;
};

}  // namespace tv
