/*
 * Plays a token's particles and sound at its own position when the spawner's subscription reports
 * its block destroyed.
 */
#include "level/flow/tokens/CollectableToken.h"

#include "ui/audio/AudioWrapper.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(CollectableToken) {
    OPTIONAL_FIELDS(m_animation, m_resolveParticlesLeave);
    FIELD(CollectSoundTrigger).Sound();
}

void CollectableToken::PlayCollectEffect() const {
    // The particles gate the sound as well: a token without them ends silently.
    if (!m_resolveParticlesLeave) return;
    Instantiate(m_resolveParticlesLeave, GetTransform()->Position(), 0);
    if (!CollectSoundTrigger.empty()) AudioWrapper::Instance().PostEvent(CollectSoundTrigger, GetSceneObject());
}
