#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/AssetStream.h"

namespace tv {

namespace {

float ChunkSeconds(const Mix_Chunk& chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0.0f;
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last one
    // second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(frameBytes) /
           static_cast<float>(rate);
}

}  // namespace

Result<std::unique_ptr<AudioClip>> AudioClip::Load(std::string name, const std::string& path) {
    // Through the asset layer, so a clip packed in a phone's package loads the same way.
    Result<SDL_RWops*> stream = AssetStream::Open(path);
    if (!stream) return Result<std::unique_ptr<AudioClip>>::Fail(stream.error());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(*stream, 1);
    if (!chunk) return Result<std::unique_ptr<AudioClip>>::Fail(Mix_GetError());
    const float seconds = ChunkSeconds(*chunk);
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), chunk, seconds));
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float seconds)
    : name_(std::move(name)), chunk_(chunk), seconds_(seconds) {}

// Mix_FreeChunk first halts every channel still playing this chunk.
AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk_);
}

}  // namespace tv
