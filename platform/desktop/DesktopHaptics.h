#pragma once
// Haptics on the desktop: a computer has nothing to shake, so each request is logged
// ("Haptics: HeavyImpact") and counted per kind for tests to read. An output can be plugged in
// (a game controller's rumble later) and then receives every request as well.
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/services/Haptics.h"

namespace tv {

class DesktopHaptics : public Haptics {
public:
    using Output = std::function<void(Kind kind)>;

    void Play(Kind kind) override;

    int Count(Kind kind) const { return counts_[Index(kind)]; }
    int Total() const;
    void SetOutput(Output output) { output_ = std::move(output); }

    static std::string_view KindName(Kind kind);

private:
    static constexpr int kKinds = 3;
    static int Index(Kind kind) { return static_cast<int>(kind); }

    std::array<int, kKinds> counts_{};
    Output output_;
};

}  // namespace tv
