/*
 * Sends each sample to parallel combs, sums their delayed outputs, passes the sum through a chain
 * of all-passes and adds the scaled result to the dry signal. Delay lines and filter states are
 * built anew per channel and call, so nothing leaks between channels or clips.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace tv::soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so that echoes do not pile up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

// Read gives the value written a full length ago, so it must come before Write, which replaces
// that value and moves on. The length must be positive.
class DelayLine {
public:
    explicit DelayLine(int length) : data_(static_cast<std::size_t>(length), 0.0f) {}
    float Read() const { return data_[pos_]; }
    void Write(float v) {
        data_[pos_] = v;
        if (++pos_ == data_.size()) pos_ = 0;
    }

private:
    std::vector<float> data_;
    std::size_t pos_ = 0;
};

int Scaled(int length, int rate, int channel) {
    // At 22050 Hz, 1116 becomes 558 for channel 0 and 569 for channel 1, rounded down.
    return (length + channel * kStereoSpread) * rate / 44100;
}

}  // namespace

Reverb::Reverb(float room, float damping, float wet)
    : feedback_(0.7f + 0.28f * room), damping_(damping * 0.4f), wet_(wet * 3.0f) {}

void Reverb::ApplyTo(SampleBuffer& buffer, bool loop) const {
    for (int c = 0; c < buffer.Channels(); ++c) ApplyChannel(buffer, c, loop);
}

void Reverb::ApplyChannel(SampleBuffer& buffer, int channel, bool loop) const {
    const int rate = buffer.SampleRate();
    std::vector<DelayLine> combs, allPasses;
    std::vector<float> lowState(kCombs.size(), 0.0f);
    for (int length : kCombs) combs.emplace_back(Scaled(length, rate, channel));
    for (int length : kAllPasses) allPasses.emplace_back(Scaled(length, rate, channel));

    auto step = [&](float in) {
        float out = 0.0f;
        for (std::size_t k = 0; k < combs.size(); ++k) {
            const float delayed = combs[k].Read();
            lowState[k] = delayed * (1.0f - damping_) + lowState[k] * damping_;
            // The low input gain makes up for eight combs building up and adding together. The
            // low-pass sits inside the feedback, so high tones fade sooner on every round.
            combs[k].Write(in * 0.015f + lowState[k] * feedback_);
            out += delayed;
        }
        for (DelayLine& ap : allPasses) {
            const float delayed = ap.Read();
            // The write must use `out` before the next line replaces it with this stage's result.
            ap.Write(out + delayed * 0.5f);
            out = delayed - out;
        }
        return out;
    };

    // Results are dropped and the buffer stays dry; only the delay lines and filter states are
    // warmed up.
    if (loop)
        for (std::size_t i = 0; i < buffer.Frames(); ++i) step(buffer.Get(i, channel));
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        const float dry = buffer.Get(i, channel);
        buffer.Set(i, channel, dry + wet_ * step(dry));
    }
}

}  // namespace tv::soundgen
