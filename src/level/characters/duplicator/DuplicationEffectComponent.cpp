/*
 * Plays a clip on its object for a given time, then lets the running cycle finish.
 */
#include "level/characters/duplicator/DuplicationEffectComponent.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Transform.h"

DESCRIBE(DuplicationEffectComponent) {
    OPTIONAL_FIELDS(m_duplicationEffect);
}

void DuplicationEffectComponent::Play(float duration) {
    if (!m_duplicationEffect) return;
    const Ref<ClipPlayer> effect = Instantiate(m_duplicationEffect, GetTransform());
    effect->Play();
    // The listener is added only after the delay, so with cycles of 2 seconds a duration of 3 ends
    // at 4.
    After(effect, Seconds(duration),
          [effect] { effect->Completed.Add(effect, [effect] { Destroy(effect->GetSceneObject()); }); });
}
