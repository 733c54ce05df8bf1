#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Plays the short audio logo, unless the player has muted the music or the sounds.
class AudioLogoPlayer : public Behaviour {
    DESCRIBED(AudioLogoPlayer, Behaviour)

public:
    // True when it may play.
    static bool CheckForMute();

private:
    void OnStart() override;

    std::string m_sound;
};
