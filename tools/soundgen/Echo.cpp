/*
 * Filters each channel through its own circular delay line and adds the delayed signal to the dry
 * one in place. With loop set, a first pass only fills the line and leaves the buffer untouched,
 * so the second pass reads the same dry input.
 */
#include "Echo.h"

#include <algorithm>
#include <vector>

namespace tv::soundgen {

Echo::Echo(float delaySeconds, float feedback, float mix)
    : delay_(delaySeconds), feedback_(feedback), mix_(mix) {}

void Echo::ApplyTo(SampleBuffer& buffer, bool loop) const {
    // At least one slot, as the modulo below would otherwise divide by zero.
    const auto length = std::max<std::size_t>(1, buffer.FrameAt(delay_));
    for (int c = 0; c < buffer.Channels(); ++c) {
        std::vector<float> line(length, 0.0f);
        std::size_t pos = 0;
        float tone = 0.0f;
        auto step = [&](float in) {
            const float delayed = line[pos];
            tone += (delayed - tone) * 0.35f;  // each repeat loses some treble
            // Only the filtered copy is fed back; the caller gets the unfiltered one.
            line[pos] = in + tone * feedback_;
            pos = (pos + 1) % length;
            return delayed;
        };
        if (loop)
            for (std::size_t i = 0; i < buffer.Frames(); ++i) step(buffer.Get(i, c));
        for (std::size_t i = 0; i < buffer.Frames(); ++i) {
            const float dry = buffer.Get(i, c);
            buffer.Set(i, c, dry + mix_ * step(dry));
        }
    }
}

}  // namespace tv::soundgen
