#pragma once
// Haptic feedback.
namespace tv {

class Haptics {
public:
    enum class Kind {
        MediumImpact,  // a light tap
        HeavyImpact,   // a firm tap
        Vibrate,       // the device's standard vibration
    };

    virtual ~Haptics() = default;

    virtual void Play(Kind kind) = 0;
};

}  // namespace tv
