/*
 * Holds a token's optional rig, which the spawner dresses with a skin, and the effect it plays
 * when its target completes; the fields are filled through reflection.
 */
#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

class RigRenderer;
class SceneObject;

// A live event's token on a block.
class CollectableToken : public Behaviour {
    DESCRIBED(CollectableToken, Behaviour)

public:
    Ref<RigRenderer> Animation() const { return m_animation; }
    Ref<SceneObject> LeafDestroyParticles() const { return m_resolveParticlesLeave; }
    void PlayCollectEffect() const;

private:
    Ref<RigRenderer> m_animation;
    Ref<SceneObject> m_resolveParticlesLeave;
    std::string CollectSoundTrigger;
};
