/*
 * Plays sound clips on mixer channels and streams one music track, handing out ids instead of
 * mixer objects. Init has to open the device before anything can load or play. LoadClip gives an
 * index into clips_; Play puts that clip on a channel and stamps the channel's slot in voices_
 * with a fresh serial, by which later voice calls find the channel again. Wanted volumes and mutes
 * are kept here and pushed to the mixer when they change. Shutdown frees music and clips before it
 * closes the device.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStream.h"
#include "engine/audio/AudioClip.h"
#include "platform/Log.h"

namespace tv {

namespace {

// SDL_mixer is one global device; a second open system would fight over its channels.
bool gDeviceTaken = false;

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;  // ~23 ms: short enough for taps, safe against underruns

// Scales 0..1 to the mixer's whole steps up to MIX_MAX_VOLUME (128): 0.5 gives 64, and anything
// above 1 gives 128.
int MixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // also catches NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// NaN fails the comparison and becomes 0, so stored volumes stay within 0..1.
float Clamped(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Shutdown();
}

// --- lifetime

bool AudioSystem::OpenDevice(const char* forcedDriver) {
    // An override beats the SDL_AUDIODRIVER variable; it is dropped again once the driver is up
    // so that it cannot leak into a later, non-headless start.
    if (forcedDriver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    // SDL counts subsystem starts, so each failure exit below quits once to balance this one.
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!subsystem) return false;
    // When the program started SDL audio itself, the subsystem was already up on its own
    // driver and the hint came too late; switch the driver directly.
    const char* current = SDL_GetCurrentAudioDriver();
    if (forcedDriver && (!current || SDL_strcmp(current, forcedDriver) != 0) &&
        SDL_AudioInit(forcedDriver) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may choose its own rate and channel count but not the sample format, so clip
    // lengths have to be worked out from the spec really opened.
    const int changes = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, changes) != 0) {
        // Logged before the quit below, while SDL still knows the current driver's name.
        Log::Warning(std::string("Audio: no sound device on ") + SDL_GetCurrentAudioDriver() +
                     " (" + Mix_GetError() + "); sound runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

Status AudioSystem::Init(bool headless) {
    if (open_) return Status::Ok();
    if (gDeviceTaken) return Status::Fail("Audio: the device is held by another AudioSystem");
    bool opened = !headless && OpenDevice(nullptr);
    if (!opened) opened = OpenDevice("dummy");
    if (!opened)
        return Status::Fail(std::string("Audio: cannot open even the dummy driver: ") +
                            SDL_GetError());
    Mix_AllocateChannels(kChannels);
    open_ = gDeviceTaken = true;
    driver_ = SDL_GetCurrentAudioDriver();
    // The slots are emptied but nextSerial_ runs on, so a VoiceId from before a Shutdown matches
    // no new sound.
    voices_ = {};
    ApplyMusicVolume();  // a volume or mute set before opening takes effect now
    Log::Info("Audio: open on driver " + driver_);
    return Status::Ok();
}

void AudioSystem::Shutdown() {
    if (!open_) return;
    // Music and chunks belong to the open mixer, so they are freed before Mix_CloseAudio.
    FreeMusic();
    Mix_HaltChannel(-1);
    clips_.clear();
    clipIndex_.clear();
    missing_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = gDeviceTaken = false;
    driver_.clear();
}

// --- clips

void AudioSystem::SetSoundFolder(std::string folder) {
    // Clips already loaded stay in clipIndex_, so their names keep giving the sound from the
    // earlier folder.
    folder_ = std::move(folder);
    missing_.clear();  // the new folder may have them
}

std::string AudioSystem::PathOf(std::string_view name) const {
    std::string path = folder_;
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(name).append(".wav");
}

ClipId AudioSystem::LoadClip(std::string_view name) {
    const std::string key(name);
    if (auto it = clipIndex_.find(key); it != clipIndex_.end()) return ClipId{it->second};
    // Not noted in missing_, so the same name can still load once Init has run.
    if (!open_) {
        Log::Warning("Audio: clip '" + key + "' requested before the audio system was opened");
        return {};
    }
    if (missing_.contains(key)) return {};
    auto clip = AudioClip::Load(key, PathOf(name));
    if (!clip) {
        Log::Warning("Audio: cannot load clip '" + key + "' from " + PathOf(name) + ": " +
                     clip.error());
        missing_.insert(key);
        return {};
    }
    // Clips are only appended until Shutdown, so an index handed out keeps naming the same clip.
    clips_.push_back(std::move(clip.value()));
    const int index = static_cast<int>(clips_.size()) - 1;
    clipIndex_.emplace(key, index);
    return ClipId{index};
}

AudioClip* AudioSystem::Clip(ClipId clip) const {
    if (clip.index < 0 || clip.index >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[static_cast<std::size_t>(clip.index)].get();
}

float AudioSystem::ClipSeconds(ClipId clip) const {
    const AudioClip* c = Clip(clip);
    return c ? c->Seconds() : 0.0f;
}

int AudioSystem::StartCount(ClipId clip) const {
    const AudioClip* c = Clip(clip);
    return c ? c->StartCount() : 0;
}

// --- voices

int AudioSystem::ChannelOf(VoiceId voice) const {
    // An ended sound leaves its serial in the slot until the channel is reused, so a match counts
    // only while the mixer still plays that channel. Serial 0 is refused first because unused
    // slots hold it.
    if (!open_ || !voice.Valid()) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (voices_[ch].serial == voice.serial) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

// Takes the first idle channel, else halts the one-shot with the lowest serial, which is the one
// started first. With all channels busy, a loop at serial 3 and one-shots at 12 and 40, the sound
// at 12 is cut. Returns -1 when every channel loops.
int AudioSystem::PickChannel() {
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (!voices_[ch].loop && (oldest < 0 || voices_[ch].serial < voices_[oldest].serial))
            oldest = ch;
    }
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

void AudioSystem::ApplyVolume(int channel) const {
    const Voice& v = voices_[channel];
    // Muting leaves v.volume alone, so unmuting brings back the last volume set.
    Mix_Volume(channel, v.muted ? 0 : MixerVolume(v.volume));
}

VoiceId AudioSystem::Play(ClipId clip, float volume, bool loop) {
    AudioClip* c = open_ ? Clip(clip) : nullptr;
    if (!c) return {};
    const int ch = PickChannel();
    if (ch < 0) {
        Log::Warning("Audio: all channels hold looping sounds; '" + c->Name() + "' not played");
        return {};
    }
    // The slot is filled before ApplyVolume, which reads the volume and mute from it.
    voices_[ch] = Voice{nextSerial_++, loop, Clamped(volume), false};
    ApplyVolume(ch);  // before starting, so no buffer is mixed at the old channel's volume
    if (Mix_PlayChannel(ch, c->Chunk(), loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play '" + c->Name() + "': " + Mix_GetError());
        // Serial 0 marks the slot as unused, since no sound started there.
        voices_[ch].serial = 0;
        return {};
    }
    c->CountStart();
    return VoiceId{voices_[ch].serial};
}

void AudioSystem::Stop(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void AudioSystem::StopAll() {
    // Channel -1 means all channels; music is separate in the mixer and plays on.
    if (open_) Mix_HaltChannel(-1);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        voices_[ch].volume = Clamped(volume);
        ApplyVolume(ch);
    }
}

void AudioSystem::SetMute(VoiceId voice, bool muted) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        voices_[ch].muted = muted;
        ApplyVolume(ch);
    }
}

float AudioSystem::EffectiveVolume(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    // Passing -1 reads the volume without changing it. The result shows the mixer's rounding: 0.3
    // is stored as 38 of 128 and reads back as about 0.297.
    return ch >= 0 ? static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME : 0.0f;
}

// --- music

void AudioSystem::FreeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    // The null makes the next PlayMusic load its track again, even under the same name.
    music_ = nullptr;
}

bool AudioSystem::PlayMusic(std::string_view name, bool loop, float volume) {
    if (!open_) {
        Log::Warning("Audio: music '" + std::string(name) + "' requested before opening");
        return false;
    }
    // A track that is still loaded is reused when its name is asked for again, also after
    // StopMusic, which halts it without freeing it.
    if (!music_ || musicName_ != name) {
        // Through the asset layer; the music keeps the stream and closes it when freed.
        Result<SDL_RWops*> stream = AssetStream::Open(PathOf(name));
        Mix_Music* next = stream ? Mix_LoadMUS_RW(*stream, 1) : nullptr;
        // The old track is freed only after the new one has loaded, so a failure here leaves it
        // playing.
        if (!next) {
            Log::Warning("Audio: cannot load music '" + std::string(name) + "' from " +
                         PathOf(name) + ": " + (stream ? Mix_GetError() : stream.error()));
            return false;
        }
        FreeMusic();
        music_ = next;
        musicName_ = name;
    }
    musicVolume_ = Clamped(volume);
    ApplyMusicVolume();
    // Starting music replaces whatever is playing; -1 repeats without end and 0 plays the track
    // through once.
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        Log::Warning("Audio: cannot play music '" + musicName_ + "': " + Mix_GetError());
        return false;
    }
    ++musicStarts_[musicName_];
    return true;
}

void AudioSystem::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void AudioSystem::ApplyMusicVolume() const {
    if (open_) Mix_VolumeMusic(musicMuted_ ? 0 : MixerVolume(musicVolume_));
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = Clamped(volume);
    ApplyMusicVolume();
}

void AudioSystem::SetMusicMute(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
}

bool AudioSystem::IsMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

float AudioSystem::EffectiveMusicVolume() const {
    return open_ ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

// These counts are kept by name and outlast Shutdown, while a clip's count goes with the clip.
int AudioSystem::MusicStartCount(std::string_view name) const {
    const auto it = musicStarts_.find(std::string(name));
    return it == musicStarts_.end() ? 0 : it->second;
}

}  // namespace tv
