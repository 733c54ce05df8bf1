/*
 * Watches each tick whether smoke still covers the object and, once it does not, runs a chain in
 * which each step starts the next: the reveal animation, then a fade with particles, then
 * destruction. The collected event goes out at the start of the chain, well before the object is
 * gone.
 */
#include "level/flow/goals/RevealToCollect.h"

#include "level/model/components/AudioComponent.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/smoke/OccludedBySmokeCloud.h"
#include "level/presentation/effects/FXManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

DESCRIBE(RevealToCollect) {
    FIELDS(m_animationController, m_material, m_fadeDuration, m_particles);
    INJECTS(m_fxManager, m_destroyComponent, m_audioComponent);
}

void RevealToCollect::Tick() {
    if (!IsStarted() || m_collected || GameUtils::IsBehindSmokeCloud(GetLevelObject(), m_results)) return;
    // Set before anything else happens, because Tick goes on running during the animation and
    // would start the chain again.
    m_collected = true;
    EventManager::Send(Event_RevealToCollectCollected());
    m_audioComponent->OnActivation();
    Collect();
}

void RevealToCollect::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void RevealToCollect::Collect() {
    m_animationController->PlayAnimation("RevealEnd", false, {this, &RevealToCollect::OnRevealAnimationFinished});
}

void RevealToCollect::OnRevealAnimationFinished() {
    // The fade begins from a known value, whatever the material held before.
    UpdateMat(0);
    m_audioComponent->OnCustomTrigger();
    m_fade = Tween::Value(this, 0, 1, m_fadeDuration, [this](float fadeOut) { UpdateMat(fadeOut); })
                 .Ease(Ease::Cubic::In)
                 .OnComplete([this] {
                     // Sets the material back to 0 before destruction, so that it is not left at
                     // the fully faded value.
                     UpdateMat(0);
                     m_destroyComponent->DestroyObject();
                 });
    m_fxManager->SpawnOptimizedFX(m_particles, GetTransform()->Position());
}

void RevealToCollect::UpdateMat(float fadeOut) {
    m_material->SetFloat("_FadeOut", fadeOut);
}
