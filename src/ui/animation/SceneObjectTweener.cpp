/*
 * Starts scale, rotation and the hiding timer afresh on every enable. The tween and the timer are
 * bound to the enabled state, so neither carries over from one showing to the next.
 */
#include "ui/animation/SceneObjectTweener.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

DESCRIBE(SceneObjectTweener) {
    FIELDS(ScaleStart, ScaleEnd, ScaleDuration, ScaleType, RotationSpeed, DeactivateAfter);
}

void SceneObjectTweener::OnEnable() {
    GetTransform()->SetLocalScale(Vector3(ScaleStart));
    GetTransform()->SetLocalRotation(0);
    Tween::Scale(this, ScaleEnd, ScaleDuration).Ease(ScaleType).EndWith(WhileEnabled());
    if (DeactivateAfter > 0) {
        After(WhileEnabled(), Seconds(DeactivateAfter), [this] { GetSceneObject()->SetActive(false); });
    }
}

void SceneObjectTweener::OnFrame() {
    // Turns become degrees: half a turn a second over 0.1 seconds adds 18.
    GetTransform()->SetLocalRotation(GetTransform()->LocalRotation() + RotationSpeed * 360 * Time::Delta());
}
