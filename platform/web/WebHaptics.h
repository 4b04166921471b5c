#pragma once
// Haptics in a browser: the Vibration API where the browser has it (phones' Chrome and Firefox;
// not Safari), a short pulse for a tap, a longer one for the standard vibration. Each request is
// logged and counted, as on the desktop; a plugged-in output (a game controller) gets it too.
#include <array>
#include <functional>
#include <utility>

#include "platform/services/Haptics.h"

namespace tv {

class WebHaptics : public Haptics {
public:
    using Output = std::function<bool(Kind kind)>;

    void Play(Kind kind) override;
    void SetOutput(Output output) { output_ = std::move(output); }
    int Count(Kind kind) const { return counts_[static_cast<int>(kind)]; }

private:
    std::array<int, 3> counts_{};
    Output output_;
};

}  // namespace tv
