#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Plays the short audio logo, unless the player has muted the music or the sounds.
class AudioLogoPlayer : public Behaviour {
    DESCRIBED(AudioLogoPlayer, Behaviour)

public:
    // The device's older mute settings. The audio's own mute keys, which the settings write, count as well.
    static constexpr const char* MusicMuteKey = "MusicMuted";
    static constexpr const char* SFXMuteKey = "SfxMuted";

    // True when it may play.
    static bool CheckForMute();

private:
    void OnStart() override;

    std::string m_sound;
};
