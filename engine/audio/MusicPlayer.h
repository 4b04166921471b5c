#pragma once
// The background music: one streamed track at a time through the AudioSystem bound to Assets.
// Sits on the music object that survives screen loads. Play starts the track from its
// beginning, even the one already playing; muting keeps it running silently, so unmuting picks
// it up where it is. Stops when destroyed.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace tv {

class MusicPlayer : public BehaviourT<MusicPlayer> {
public:
    MusicPlayer();
    MusicPlayer(const MusicPlayer& o);

    // False (and the current track left as it is) when the track cannot be loaded.
    bool Play(std::string_view track, bool loop = true);
    void Stop();
    bool IsPlaying() const;
    const std::string& Track() const { return track_; }
    // How many times this player started a track.
    int PlayCount() const { return playCount_; }

    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    void OnDestroy() override;

private:
    std::string track_;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace tv
