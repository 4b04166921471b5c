#pragma once
// The background music, one per process. It sits on the main screen's music object (tagged
// "BGMusic", with a MusicPlayer) and keeps that object when the main screen is reloaded, so the
// track plays on undisturbed; the fresh copy that every reload brings removes itself.
//
// Before its first frame it starts the chosen track, BGMusics["MusicNumber"] of the
// GameManager (the first track when the number is absent or names no track), muted when the
// "Music" setting is off, so switching music on later is heard at once.
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class MusicPlayer;

class MusicManager : public SingletonBehaviour<MusicManager> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    static constexpr const char* kTag = "BGMusic";

    void Awake() override;
    void Start() override;

    // The player on this object (null if the layout forgot it).
    MusicPlayer* Player() const;
};

}  // namespace tv
