/*
 * Buffers are filled by summing, as MixMono feeds Add, and then reshaped in place by passes that
 * measure, level, centre and fade the same interleaved vector. The order of those passes matters:
 * a fade brings the ends to zero, which a later RemoveDc would shift again, and a change to the
 * loudest sample after NormalisePeak undoes its level.
 */
#include "SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv::soundgen {

SampleBuffer::SampleBuffer(int sampleRate, int channels, std::size_t frames)
    : rate_(sampleRate), channels_(channels), frames_(frames), data_(frames * channels, 0.0f) {}

SampleBuffer SampleBuffer::OfSeconds(int sampleRate, int channels, double seconds) {
    return SampleBuffer(sampleRate, channels,
                        static_cast<std::size_t>(std::lround(seconds * sampleRate)));
}

std::size_t SampleBuffer::FrameAt(double seconds) const {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * rate_)));
}

void SampleBuffer::Add(long long frame, int channel, float v, bool wrap) {
    const auto n = static_cast<long long>(frames_);
    if (wrap) {
        // The remainder keeps the sign of the dividend, so a negative frame needs one more n: with
        // n = 100, 250 becomes 50, and -30 stays -30 until the next line makes it 70.
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    data_[static_cast<std::size_t>(frame) * channels_ + channel] += v;
}

void SampleBuffer::MixMono(const SampleBuffer& mono, long long atFrame, float gain, float pan,
                           bool wrap) {
    if (channels_ == 1) {
        for (std::size_t i = 0; i < mono.Frames(); ++i)
            Add(atFrame + static_cast<long long>(i), 0, mono.Get(i, 0) * gain, wrap);
        return;
    }
    // Maps pan -1..1 to 0..pi/2, where the squares of cosine and sine sum to 1. The centre gives
    // each side about 0.707 of the gain.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float left = std::cos(angle) * gain, right = std::sin(angle) * gain;
    for (std::size_t i = 0; i < mono.Frames(); ++i) {
        const long long f = atFrame + static_cast<long long>(i);
        Add(f, 0, mono.Get(i, 0) * left, wrap);
        Add(f, 1, mono.Get(i, 0) * right, wrap);
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float v : data_) peak = std::max(peak, std::fabs(v));
    return peak;
}

float SampleBuffer::Mean(int channel) const {
    if (frames_ == 0) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 0; i < frames_; ++i) sum += Get(i, channel);
    return static_cast<float>(sum / static_cast<double>(frames_));
}

void SampleBuffer::Scale(float gain) {
    for (float& v : data_) v *= gain;
}

void SampleBuffer::NormalisePeak(float dbfs) {
    const float peak = Peak();
    // Silence is left as it is, which also avoids dividing by zero. At -6 dBFS the target is about
    // 0.501, so a peak of 0.25 is roughly doubled.
    if (peak > 0.0f) Scale(std::pow(10.0f, dbfs / 20.0f) / peak);
}

void SampleBuffer::RemoveDc() {
    for (int c = 0; c < channels_; ++c) {
        const float mean = Mean(c);
        for (std::size_t i = 0; i < frames_; ++i) Set(i, c, Get(i, c) - mean);
    }
}

static float RaisedCosine(double u) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(u, 0.0, 1.0)));
}

void SampleBuffer::FadeIn(double seconds) {
    // A fade longer than the clip is cut to its length, and n = 0 skips the loop and its division.
    const std::size_t n = std::min(frames_, FrameAt(seconds));
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels_; ++c)
            Set(i, c, Get(i, c) * RaisedCosine(static_cast<double>(i) / static_cast<double>(n)));
}

void SampleBuffer::FadeOut(double seconds) {
    const std::size_t n = std::min(frames_, FrameAt(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t f = frames_ - 1 - i;
        for (int c = 0; c < channels_; ++c)
            Set(f, c, Get(f, c) * RaisedCosine(static_cast<double>(i) / static_cast<double>(n)));
    }
}

}  // namespace tv::soundgen
