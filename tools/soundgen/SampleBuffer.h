#pragma once
// Floating-point audio, interleaved frames, full scale = 1.0. Loops are rendered "wrapped":
// anything written past the end lands at the start again, so a tail rings into the next pass.
#include <cstddef>
#include <vector>

namespace tv::soundgen {

class SampleBuffer {
public:
    SampleBuffer(int sampleRate, int channels, std::size_t frames);
    static SampleBuffer OfSeconds(int sampleRate, int channels, double seconds);

    int SampleRate() const { return rate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }
    double Seconds() const { return static_cast<double>(frames_) / rate_; }
    std::size_t FrameAt(double seconds) const;

    float Get(std::size_t frame, int channel) const { return data_[frame * channels_ + channel]; }
    void Set(std::size_t frame, int channel, float v) { data_[frame * channels_ + channel] = v; }
    // Frames past either end are dropped, or wrapped around when `wrap` is set.
    void Add(long long frame, int channel, float v, bool wrap);

    // Adds a mono buffer at a frame offset; stereo targets place it with a constant-power pan
    // (-1 left .. 1 right).
    void MixMono(const SampleBuffer& mono, long long atFrame, float gain, float pan, bool wrap);

    float Peak() const;
    float Mean(int channel) const;
    void Scale(float gain);
    // Scales so that the loudest sample sits at `dbfs` (e.g. -6).
    void NormalisePeak(float dbfs);
    void RemoveDc();
    // Raised-cosine ramps at the ends, so a one-shot never starts or stops with a click.
    void FadeIn(double seconds);
    void FadeOut(double seconds);

private:
    int rate_;
    int channels_;
    std::size_t frames_;
    std::vector<float> data_;
};

}  // namespace tv::soundgen
