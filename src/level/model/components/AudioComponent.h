#pragma once

#include <string>

#include "core/util/rules/BlockKinds.h"
#include "level/model/LevelObjectComponent.h"

// A level object's sounds. Blocks share those of their material; anything else names its own events.
class AudioComponent : public LevelObjectComponent {
    DESCRIBED(AudioComponent, LevelObjectComponent)

public:
    // Only during the player's turn, and on screen.
    void PlayIdleSound() {} // TODO(level-model)
    void StopSound(const std::string& eventName);
    void PlayBasicSoundEvent(const std::string& trigger);
    void OnHit();
    void OnActivation();
    void OnCustomTrigger();

private:
    std::string m_destroySoundTrigger;
    std::string m_spawnSoundTrigger;
    std::string m_collisionSoundTrigger;
    std::string IdleSoundTrigger;
    std::string m_hitSoundTrigger;
    std::string m_activationSoundTrigger;
    std::string m_customSoundTrigger;
};
