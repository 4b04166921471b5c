/*
 * Keeps a player's settings and passes them to the AudioSystem bound to Assets, remembering just
 * the id of the voice it last started. Settings are stored even when no system is bound, so a
 * later Play still uses them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace tv {

AudioSource::AudioSource() {
    SetReceivesUpdate(false);  // it only reacts to calls
}

// The voice and the play count are left out, so a copy starts silent and cannot stop or change the
// original's sound.
AudioSource::AudioSource(const AudioSource& o)
    : BehaviourT<AudioSource>(o),
      playOnAwake(o.playOnAwake),
      clip_(o.clip_),
      volume_(o.volume_),
      mute_(o.mute_),
      loop_(o.loop_) {}

void AudioSource::SetClip(std::string_view name) {
    clip_ = Assets::Clip(name);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* audio = Assets::Audio()) audio->SetVolume(voice_, volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioSystem* audio = Assets::Audio()) audio->SetMute(voice_, mute_);
}

void AudioSource::Play() {
    AudioSystem* audio = Assets::Audio();
    if (!audio || !clip_.Valid()) return;
    audio->Stop(voice_);  // playing again restarts
    voice_ = audio->Play(clip_, volume_, loop_);
    if (!voice_.Valid()) return;
    // A new voice starts unmuted, so a stored mute has to be applied again after each start.
    if (mute_) audio->SetMute(voice_, true);
    ++playCount_;
}

void AudioSource::Stop() {
    if (AudioSystem* audio = Assets::Audio()) audio->Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = Assets::Audio();
    return audio && audio->IsPlaying(voice_);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace tv
