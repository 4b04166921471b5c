#pragma once
// The engine's low-level audio on SDL2_mixer: sound clips played on a fixed set of channels,
// and one streamed music track.
//
// Main thread only. SDL_mixer mixes on its own audio thread, but every call here (and every
// object it hands out) belongs to the main thread, like the rest of the game.
//
// Without a sound device, or when headless, it runs on SDL's "dummy" driver: clips still load,
// voices still play for their real duration and then end, so the game behaves the same.
// Only one AudioSystem can hold the device at a time.
//
// Sections: lifetime; clips; voices; music.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Result.h"

struct _Mix_Music;

namespace tv {

class AudioClip;

struct ClipId {
    int index = -1;
    bool Valid() const { return index >= 0; }
    bool operator==(const ClipId&) const = default;
};

// A started sound. It reads as not playing once the sound ends, is stopped, or its channel is
// taken by a later sound; a stale id never touches the newer sound.
struct VoiceId {
    std::uint64_t serial = 0;
    bool Valid() const { return serial != 0; }
    bool operator==(const VoiceId&) const = default;
};

class AudioSystem {
public:
    static constexpr int kChannels = 32;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // --- lifetime
    // Opens the device; falls back to the dummy driver when no real device can be opened.
    Status Init(bool headless);
    // Stops everything and frees every clip; ClipIds from before are no longer valid.
    void Shutdown();
    bool IsOpen() const { return open_; }
    const std::string& DriverName() const { return driver_; }

    // --- clips, found as <folder>/<name>.wav
    void SetSoundFolder(std::string folder);
    // Loaded once and cached by name. A clip that cannot be loaded gives an invalid id and
    // one warning per name (until the folder changes).
    ClipId LoadClip(std::string_view name);
    float ClipSeconds(ClipId clip) const;
    // How many times Play started this clip: lets tests see that a sound was played.
    int StartCount(ClipId clip) const;

    // --- voices
    // Volume 0..1. When every channel is busy, the oldest one-shot is cut off; if all of them
    // loop, nothing is cut and an invalid id is returned.
    VoiceId Play(ClipId clip, float volume = 1.0f, bool loop = false);
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    // A muted voice keeps playing silently, so unmuting picks it up where it is.
    void SetMute(VoiceId voice, bool muted);
    // The volume the mixer applies to the voice right now (0 when muted or not playing).
    float EffectiveVolume(VoiceId voice) const;

    // --- music, streamed from <folder>/<name>.wav; one track at a time
    // Starts the track from its beginning, even when it is the one already playing. A track
    // that cannot be loaded is reported and leaves the current music as it was.
    bool PlayMusic(std::string_view name, bool loop, float volume);
    void StopMusic();
    void SetMusicVolume(float volume);
    // Muted music keeps running silently, as a muted voice does.
    void SetMusicMute(bool muted);
    bool IsMusicPlaying() const;
    float EffectiveMusicVolume() const;
    // The track last started (empty before the first).
    const std::string& CurrentMusic() const { return musicName_; }
    int MusicStartCount(std::string_view name) const;

private:
    struct Voice {
        std::uint64_t serial = 0;
        bool loop = false;
        float volume = 1.0f;
        bool muted = false;
    };

    bool OpenDevice(const char* forcedDriver);
    std::string PathOf(std::string_view name) const;
    AudioClip* Clip(ClipId clip) const;
    int ChannelOf(VoiceId voice) const;
    int PickChannel();
    void ApplyVolume(int channel) const;
    void ApplyMusicVolume() const;
    void FreeMusic();

    bool open_ = false;
    std::string driver_;
    std::string folder_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::unordered_map<std::string, int> clipIndex_;
    std::unordered_set<std::string> missing_;
    std::array<Voice, kChannels> voices_{};
    std::uint64_t nextSerial_ = 1;

    _Mix_Music* music_ = nullptr;
    std::string musicName_;
    float musicVolume_ = 1.0f;
    bool musicMuted_ = false;
    std::unordered_map<std::string, int> musicStarts_;
};

}  // namespace tv
