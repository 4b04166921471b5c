#pragma once
// A sound player on an object: a clip, a volume, looping and muting, started and stopped by
// game code. It can be added at run time (`cell->AddComponent<AudioSource>()`), plays through
// the AudioSystem bound to Assets, and stops when it is disabled or destroyed.
//
// Play restarts the clip when it is already playing. Volume and mute apply at once to the sound
// that is playing. Without an audio system or a valid clip nothing plays (and nothing breaks).
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"

namespace tv {

class AudioSource : public BehaviourT<AudioSource> {
public:
    bool playOnAwake = false;

    AudioSource();
    AudioSource(const AudioSource& o);

    void SetClip(ClipId clip) { clip_ = clip; }
    void SetClip(std::string_view name);  // through Assets::Clip
    ClipId Clip() const { return clip_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    // How many times this player started its clip.
    int PlayCount() const { return playCount_; }
    // The sound last started (reads as not playing once it ends or is stopped).
    VoiceId Voice() const { return voice_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ClipId clip_;
    VoiceId voice_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    int playCount_ = 0;
};

}  // namespace tv
