/*
 * Drives the decorations of the anger meter from level events and from direct calls, and swaps the
 * bird portraits when the turn passes on. Timed hides sit in one slot each, so that showing a part
 * again can call off its pending hide. During a portrait switch a flag stops the frame update from
 * touching the current picture, and the end of the flight hands it back. Waking must come first,
 * since it looks up the components that the other methods use.
 */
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
    // While extra charges remain, a click leaves the pointer and the particles as they are.
    EventManager::Connect(SimpleEvent::DestructionMeterClicked, this, [this] {
        if (m_grumbleMeterManager->ExtraCharges() == 0) HideMeterChargedState();
    });
    EventManager::Connect<Event_NextBirdChanged>(
        this, [this](const Event_NextBirdChanged& change) { OnNextBirdChanged(change.currentBird, change.nextBird); });

    for (SceneObject* part : {dim.Get(), meterText.Get(), fillerParticles.Get(), nextBirdDoubler.Get()}) {
        part->SetActive(false);
    }
    dimAnim = dim->GetComponent<Animator>();
    meterTextAnim = meterText->GetComponent<Animator>();
    // Inactive ones must be included, because their parent was switched off just above.
    fillerEmitters = fillerParticles->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    currentBirdImage = currentBird->GetComponent<RawImage>();
    currentBirdRect = currentBirdImage->GetRect();
    nextBirdImage = nextBird->GetComponent<Image>();
    nextBirdDoublerImage = nextBirdDoubler->GetComponent<Image>();
    nextBirdDoublerRect = nextBirdDoublerImage->GetRect();
    pointer->GetTransform()->SetLocalScale(Vector3(0));
    // Both portraits stay transparent until there is a bird to show.
    currentBirdImage->SetAlpha(0);
    nextBirdImage->SetAlpha(0);
}

void AngerMeterVisualsController::OnFrame() {
    // Stops during a switch, and while the sling has no bird, leaving the portrait's alpha as it
    // was.
    if (!updateCurrentBird || !m_sling->CurrentBird()) return;
    currentBirdImage->SetCamera(m_sling->CurrentBirdCamera());
    currentBirdImage->SetAlpha(1);
}

Vector3 AngerMeterVisualsController::ParticleTargetPosition() const {
    return RectTransformExtensions::InWorldSpacePosition(*m_particleTarget, *Camera::Main());
}

// The pending hide has to go first: with a fade begun at 0 s and a show at 0.5 s, it would
// otherwise switch the part off at 1 s.
void AngerMeterVisualsController::Show(SceneObject* object, Animator& animator, SubscriptionSlot& hiding) {
    hiding.Clear();
    object->SetActive(true);
    animator.SetTrigger(animShowId);
}

void AngerMeterVisualsController::Hide(SceneObject* object, Animator& animator, SubscriptionSlot& hiding, bool delay) {
    if (!delay) return object->SetActive(false);
    animator.SetTrigger(animHideId);
    // Waits out the fade, since switching the object off at once would cut the animation short.
    hiding = After(object, Seconds(FadeTime), [object] { object->SetActive(false); });
}

void AngerMeterVisualsController::ShowPointer() {
    // A trigger that has not been used up stays set, so the opposite one is cleared lest it fire
    // after this one.
    pointerAnimator->ResetTrigger(animHideId);
    pointerAnimator->SetTrigger(animShowId);
    m_pointerVisible = true;
}

void AngerMeterVisualsController::HidePointer() {
    // Does nothing when the pointer is hidden already, so repeated calls set no stray trigger.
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
    // Emission stops now but the object stays on for 5 seconds, so that particles already in the
    // air can live out their time.
    SetFillerEmission(false);
    m_particlesHiding = After(this, Seconds(ParticleLingerTime), [this] { fillerParticles->SetActive(false); });
}

void AngerMeterVisualsController::SetFillerEmission(bool emitting) const {
    for (const Ref<ParticleSystem>& emitter : fillerEmitters) {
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
    nextBird->SetActive(!oneLeft.value);
    m_nextFrame->SetActive(!oneLeft.value);
}

void AngerMeterVisualsController::OnNextBirdChanged(BlockColor current, BlockColor next) {
    // Makes the next portrait show the bird that is now current, since the flying copy takes its
    // picture from there. A portrait that has no picture yet is left empty, and then no copy is
    // seen to fly.
    if (nextBirdImage->GetSprite()) nextBirdImage->SetSprite(m_gameDatabase->GetBirdSprite(current));
    AnimateBirdSwitching(next);
}

// The current bird's picture stays clear while the copy flies, so it is not shrunk as well: a shrink that ended after
// the copy's flight would leave it at nothing.
void AngerMeterVisualsController::AnimateBirdSwitching(BlockColor next) {
    // Drops a switch still in flight, or its tweens would go on driving the same copy.
    m_switching.Clear();
    nextBirdDoublerImage->SetEnabled(nextBirdImage->GetSprite().IsAlive());
    // Has to be copied before the following bird's picture takes its place.
    nextBirdDoublerImage->SetSprite(nextBirdImage->GetSprite());
    nextBirdImage->SetSprite(m_gameDatabase->GetBirdSprite(next));
    nextBirdImage->SetAlpha(1);
    currentBirdImage->SetAlpha(0);
    updateCurrentBird = false;

    nextBirdDoubler->SetActive(true);
    // Position and scale are set afresh each time, as a switch cut short leaves the copy midway
    // and part scaled.
    nextBirdDoublerRect->SetPosition(nextBirdImage->GetTransform()->Position());
    nextBirdDoublerRect->SetLocalScale(Vector3(1));
    nextBirdStartPos = Vector2(nextBirdDoublerRect->Position());
    nextBirdFinishPos = birdTarget->AnchoredPosition();
    RectTweens::Move(nextBirdDoublerRect, nextBirdFinishPos, nextBirdTransitionTime)
        .Ease(nextBirdTransitionEase)
        .AddTo(m_switching);
    // Both tweens share one duration, so the end of the scaling also marks the end of the flight.
    // They run even when the copy is disabled for want of a picture, so the current portrait comes
    // back then too.
    Tween::Scale(nextBirdDoublerRect, nextBirdDoublerScale, nextBirdTransitionTime)
        .Ease(nextBirdTransitionEase)
        .AddTo(m_switching)
        .OnComplete([this] {
            currentBirdRect->SetLocalScale(Vector3(1));
            nextBirdDoubler->SetActive(false);
            nextBirdDoublerRect->SetPosition({nextBirdStartPos, 0});
            nextBirdDoublerRect->SetLocalScale(Vector3(1));
            currentBirdImage->SetAlpha(1);
            // From here the frame update may again keep the portrait tied to the sling's bird.
            updateCurrentBird = true;
        });
}
