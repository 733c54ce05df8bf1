#include "level/birds/anger/AngerMeterVisualsController.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/birds/sling/Sling.h"
#include "level/model/database/GameDatabase.h"

DESCRIBE(AngerMeterVisualsController) {
    FIELDS(m_particleTarget, dim, meterText, fillerAnim, fillerParticles, pointer, pointerAnimator, currentBird,
           nextBird, m_nextFrame, nextBirdDoubler, birdTarget, nextBirdDoublerScale, nextBirdTransitionTime,
           nextBirdTransitionEase);
    STATE(m_pointerVisible);
    INJECTS(m_sling, m_gameDatabase, m_grumbleMeterManager);
}

namespace {

constexpr float FadeTime = 1;
constexpr float ParticleLingerTime = 5;
// The triggers of the meter's parts' animators.
constexpr const char* animShowId = "Show";
constexpr const char* animHideId = "Hide";

} // namespace

void AngerMeterVisualsController::OnAwake() {
    EventManager::Connect(SimpleEvent::AnimateAngerMeter, this, &AngerMeterVisualsController::AnimateFillerPulse);
    EventManager::Connect(this, &AngerMeterVisualsController::HideTheNextBirdUI);
    EventManager::Connect(SimpleEvent::DestructionMeterClicked, this, [this] {
        if (m_grumbleMeterManager->ExtraCharges() == 0) HideMeterChargedState();
    });
    EventManager::Connect<Event_NextBirdChanged>(
        this, [this](const Event_NextBirdChanged& change) { OnNextBirdChanged(change.currentBird, change.nextBird); });

    for (SceneObject* part : {dim.Get(), meterText.Get(), fillerParticles.Get(), nextBirdDoubler->GetSceneObject()}) {
        part->SetActive(false);
    }
    pointer->GetTransform()->SetLocalScale(Vector3(0));
    currentBird->SetAlpha(0);
    nextBird->SetAlpha(0);
}

void AngerMeterVisualsController::OnFrame() {
    if (!updateCurrentBird || !m_sling->CurrentBird()) return;
    currentBird->SetCamera(m_sling->CurrentBirdCamera());
    currentBird->SetAlpha(1);
}

Vector3 AngerMeterVisualsController::ParticleTargetPosition() const {
    return RectTransformExtensions::InWorldSpacePosition(*m_particleTarget, *Camera::Main());
}

void AngerMeterVisualsController::Show(SceneObject* object, SubscriptionSlot& hiding) {
    hiding.Clear();
    object->SetActive(true);
    object->GetComponent<Animator>()->SetTrigger(animShowId);
}

void AngerMeterVisualsController::Hide(SceneObject* object, SubscriptionSlot& hiding, bool delay) {
    if (!delay) return object->SetActive(false);
    object->GetComponent<Animator>()->SetTrigger(animHideId);
    hiding = After(object, Seconds(FadeTime), [object] { object->SetActive(false); });
}

void AngerMeterVisualsController::ShowPointer() {
    pointerAnimator->ResetTrigger(animHideId);
    pointerAnimator->SetTrigger(animShowId);
    m_pointerVisible = true;
}

void AngerMeterVisualsController::HidePointer() {
    if (!std::exchange(m_pointerVisible, false)) return;
    pointerAnimator->ResetTrigger(animShowId);
    pointerAnimator->SetTrigger(animHideId);
}

void AngerMeterVisualsController::ShowFillerParticles() {
    m_particlesHiding.Clear();
    fillerParticles->SetActive(true);
    SetFillerEmission(true);
}

void AngerMeterVisualsController::HideFillerParticles() {
    SetFillerEmission(false);
    m_particlesHiding = After(this, Seconds(ParticleLingerTime), [this] { fillerParticles->SetActive(false); });
}

void AngerMeterVisualsController::SetFillerEmission(bool emitting) const {
    for (const Ref<ParticleSystem>& emitter : fillerParticles->GetComponentsInChildren<ParticleSystem>()) {
        emitting ? emitter->Play(false) : emitter->Stop(false);
    }
}

void AngerMeterVisualsController::ShowMeterChargedState() {
    ShowPointer();
    ShowFillerParticles();
}

void AngerMeterVisualsController::HideMeterChargedState() {
    HidePointer();
    HideFillerParticles();
}

void AngerMeterVisualsController::AnimateFillerPulse() {
    if (fillerAnim->IsActiveAndEnabled()) fillerAnim->Play();
}

void AngerMeterVisualsController::HideTheNextBirdUI(const Event_OneBirdLeft& oneLeft) {
    nextBird->GetSceneObject()->SetActive(!oneLeft.value);
    m_nextFrame->SetActive(!oneLeft.value);
}

void AngerMeterVisualsController::OnNextBirdChanged(BlockColor current, BlockColor next) {
    if (nextBird->GetSprite()) nextBird->SetSprite(m_gameDatabase->GetBirdSprite(current));
    AnimateBirdSwitching(next);
}

void AngerMeterVisualsController::AnimateBirdSwitching(BlockColor next) {
    m_switching.Clear();
    nextBirdDoubler->SetEnabled(nextBird->GetSprite().IsAlive());
    nextBirdDoubler->SetSprite(nextBird->GetSprite());
    nextBird->SetSprite(m_gameDatabase->GetBirdSprite(next));
    nextBird->SetAlpha(1);
    currentBird->SetAlpha(0);
    updateCurrentBird = false;

    const Ref<RectTransform> copy = nextBirdDoubler->GetRect();
    copy->GetSceneObject()->SetActive(true);
    copy->SetPosition(nextBird->GetTransform()->Position());
    copy->SetLocalScale(Vector3(1));
    RectTweens::Move(copy, birdTarget->AnchoredPosition(), nextBirdTransitionTime)
        .Ease(nextBirdTransitionEase)
        .AddTo(m_switching);
    Tween::Scale(copy, nextBirdDoublerScale, nextBirdTransitionTime)
        .Ease(nextBirdTransitionEase)
        .AddTo(m_switching)
        .OnComplete([this] {
            nextBirdDoubler->GetSceneObject()->SetActive(false);
            currentBird->SetAlpha(1);
            updateCurrentBird = true;
        });
}
