#include "common/DrawerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Tweens.h"

namespace tv {

namespace {
// One tween name for both clips: a close given mid-open takes over from where the drawer is.
constexpr const char* kTween = "Drawer";
}  // namespace

void DrawerAnimator::SetController(const std::string& name) {
    controller_ = name;
    GameObject* drawer = gameObject();
    if (name == openName) {
        if (hideWhenShut) drawer->SetActive(true);
        Tweens::Play(drawer, kTween, open);
    } else if (name == closeName) {
        TweenSpec clip = close;
        if (hideWhenShut) {
            ObjRef self(drawer);
            clip.onComplete = [self, done = close.onComplete] {
                if (done) done();
                SetShown(self, false);
            };
        }
        Tweens::Play(drawer, kTween, clip);
    }
}

}  // namespace tv
