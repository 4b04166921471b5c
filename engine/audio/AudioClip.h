#pragma once
// One sound decoded into the mixer's output format, ready to start on any channel.
// Owns its SDL_mixer chunk; must be destroyed while the audio device is still open.
#include <memory>
#include <string>

#include "platform/Result.h"

struct Mix_Chunk;

namespace tv {

class AudioClip {
public:
    // Decodes a WAV file. Needs an open audio device (the samples are converted to its format).
    static Result<std::unique_ptr<AudioClip>> Load(std::string name, const std::string& path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Seconds() const { return seconds_; }
    Mix_Chunk* Chunk() const { return chunk_; }

    int StartCount() const { return starts_; }
    void CountStart() { ++starts_; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float seconds);

    std::string name_;
    Mix_Chunk* chunk_;
    float seconds_;
    int starts_ = 0;
};

}  // namespace tv
