/*
 * Sets a trigger on the animator when the event names this bird and the animator has that
 * parameter, and supplies a random number at uneven intervals.
 */
#include "level/birds/animation/BirdAnimationController.h"

#include "core/events/records/BirdEvents.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/birds/Bird.h"

DESCRIBE(BirdAnimationController) {
    FIELDS(animator);
    METHODS(SetRandomNumberOnAnimator);
}

void BirdAnimationController::OnStart() {
    bird = GetComponent<Bird>();
    EventManager::Connect(this, &BirdAnimationController::OnTrigger);
}

void BirdAnimationController::OnTrigger(const Event_AnimationTrigger& event) {
    if (event.bird == bird && animator->HasParameter(event.trigger)) animator->SetTrigger(event.trigger);
}

void BirdAnimationController::SetRandomNumberOnAnimator() {
    constexpr int MostSkipped = 5;
    // Counts calls, not time: after a draw of 2, two calls pass and the third writes a new number.
    if (framesToWait-- > 0) return;
    if (animator->GetSceneObject()->IsActiveInHierarchy()) animator->SetFloat(ParameterName, Random::Value());
    framesToWait = Random::Range(0, MostSkipped + 1);
}
