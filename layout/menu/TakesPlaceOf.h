#pragma once
// An object shown in another's place: while it is shown, `other` is hidden, and it comes back
// when this one goes. The menu header's update control sits where the logo is, since beside
// the title and the five header controls there is no room left for it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class TakesPlaceOf : public BehaviourT<TakesPlaceOf> {
public:
    ObjRef other;

    void Awake() override { SetReceivesUpdate(false); }
    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }

private:
    void Show(bool shown) {
        if (GameObject* o = other.Get()) o->SetActive(shown);
    }
};

}  // namespace tv
