/*
 * Keeps one player's settings and passes them to the AudioSystem shared with other code while
 * playing_ is set. Volume and mute changed while stopped are only stored, and the next Play
 * applies them.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"

namespace tv {

MusicPlayer::MusicPlayer() {
    SetReceivesUpdate(false);
}

// Only the settings are copied: the copy starts with playing_ false, so destroying it returns
// early from Stop and leaves the original's music running.
MusicPlayer::MusicPlayer(const MusicPlayer& o)
    : BehaviourT<MusicPlayer>(o), volume_(o.volume_), mute_(o.mute_) {}

bool MusicPlayer::Play(std::string_view track, bool loop) {
    AudioSystem* audio = Assets::Audio();
    if (!audio || !audio->PlayMusic(track, loop, volume_)) return false;
    audio->SetMusicMute(mute_);
    track_ = std::string(track);
    playing_ = true;
    ++playCount_;
    return true;
}

void MusicPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioSystem* audio = Assets::Audio()) audio->StopMusic();
}

bool MusicPlayer::IsPlaying() const {
    const AudioSystem* audio = Assets::Audio();
    // playing_ only says that this player started a track; the system may since have gone silent
    // or switched to another one, so its own state is compared too.
    return playing_ && audio && audio->IsMusicPlaying() && audio->CurrentMusic() == track_;
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* audio = Assets::Audio(); audio && playing_) audio->SetMusicVolume(volume_);
}

void MusicPlayer::SetMute(bool mute) {
    mute_ = mute;
    if (AudioSystem* audio = Assets::Audio(); audio && playing_) audio->SetMusicMute(mute_);
}

void MusicPlayer::OnDestroy() {
    Stop();
}

}  // namespace tv
