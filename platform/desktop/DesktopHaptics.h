#pragma once
// Haptics on the desktop: each request is logged ("Haptics: HeavyImpact") and counted per kind
// for tests to read. An output can be plugged in (the engine plugs a game controller's rumble
// in when it has a window); it receives every request and answers whether something shook,
// which the log line tells ("Haptics: HeavyImpact (rumbled)"). Without an output, or when it
// finds nothing to shake, the log line is all that happens.
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/services/Haptics.h"

namespace tv {

class DesktopHaptics : public Haptics {
public:
    using Output = std::function<bool(Kind kind)>;  // true: it shook something

    void Play(Kind kind) override;

    int Count(Kind kind) const { return counts_[Index(kind)]; }
    int Total() const;
    // Requests an output shook something for.
    int Delivered() const { return delivered_; }
    void SetOutput(Output output) { output_ = std::move(output); }

    static std::string_view KindName(Kind kind);

private:
    static constexpr int kKinds = 3;
    static int Index(Kind kind) { return static_cast<int>(kind); }

    std::array<int, kKinds> counts_{};
    int delivered_ = 0;
    Output output_;
};

}  // namespace tv
