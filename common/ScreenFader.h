#pragma once
// The full-screen fader that covers a level while it opens and while it is left: raised at
// once, lowered over 0.5 s. The main screen's controller owns it and runs its fades; the board
// lowers it once its palette is checked.
#include "common/Installed.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace tv {

class Behaviour;

class ScreenFader : public Installed<ScreenFader> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // `host` runs the fades' sequences; it outlives the fader.
    explicit ScreenFader(Behaviour& host) : host_(&host) {}

    ObjRef Fader;  // the covering image with its canvas group

    void ShowFade();
    void HideFade();
    Task fadeOnOff(float alpha);
    // Shown and not fully transparent: a tap now is meant for nothing below it.
    bool IsUp() const;

private:
    void SetAlpha(float alpha);
    Behaviour* host_;
};

}  // namespace tv
