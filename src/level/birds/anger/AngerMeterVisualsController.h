#pragma once

#include "engine/async/Tween.h"
#include "engine/base/Curve.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/BlockColor.h"

#include <vector>

class Animator;
class ClipPlayer;
class GameDatabase;
class GrumbleMeterManager;
class Image;
class ParticleSystem;
class RawImage;
class RectTransform;
class Sling;
struct Event_OneBirdLeft;

// What surrounds the anger meter: the portraits of the current and the next bird, and all that calls attention to a
// full meter.
class AngerMeterVisualsController : public Behaviour {
    DESCRIBED(AngerMeterVisualsController, Behaviour)

public:
    // In the level's world.
    Vector3 ParticleTargetPosition() const;
    bool IsPointerVisible() const { return m_pointerVisible; }

    void ShowDim() { Show(dim, *dimAnim, m_dimHiding); }
    // With `delay` these fade first.
    void HideDim(bool delay) { Hide(dim, *dimAnim, m_dimHiding, delay); }
    void ShowMeterText() { Show(meterText, *meterTextAnim, m_textHiding); }
    void HideMeterText(bool delay) { Hide(meterText, *meterTextAnim, m_textHiding, delay); }
    void ShowPointer();
    void HidePointer();
    void ShowFillerParticles();
    void HideFillerParticles();
    void ShowMeterChargedState();
    void HideMeterChargedState();
    void AnimateFillerPulse();

private:
    void OnAwake() override;
    void OnFrame() override;

    void OnNextBirdChanged(BlockColor current, BlockColor next);
    void AnimateBirdSwitching(BlockColor next);
    void HideTheNextBirdUI(const Event_OneBirdLeft& oneLeft);
    void SetFillerEmission(bool emitting) const;
    static void Show(SceneObject* object, Animator& animator, SubscriptionSlot& hiding);
    static void Hide(SceneObject* object, Animator& animator, SubscriptionSlot& hiding, bool delay);

    Ref<RectTransform> m_particleTarget;
    Ref<SceneObject> dim;
    Ref<SceneObject> meterText;
    Ref<ClipPlayer> fillerAnim;
    Ref<SceneObject> fillerParticles;
    Ref<SceneObject> pointer;
    Ref<Animator> pointerAnimator;
    Ref<SceneObject> currentBird;
    Ref<SceneObject> nextBird;
    Ref<SceneObject> m_nextFrame;
    // A copy of the next bird's picture, which flies into the meter when that bird's turn comes.
    Ref<SceneObject> nextBirdDoubler;
    Ref<RectTransform> birdTarget;
    float nextBirdDoublerScale = 1;
    float nextBirdTransitionTime = 0.5f;
    Curve nextBirdTransitionEase;

    Inject<Sling> m_sling;
    Inject<GameDatabase> m_gameDatabase;
    Inject<GrumbleMeterManager> m_grumbleMeterManager;

    // Taken from the parts above when the meter wakes.
    std::vector<Ref<ParticleSystem>> fillerEmitters;
    Ref<RawImage> currentBirdImage;
    Ref<RectTransform> currentBirdRect;
    bool updateCurrentBird = true;
    // Where the last switch's copy flew from and to.
    Vector2 nextBirdStartPos{0};
    Vector2 nextBirdFinishPos{0};
    Ref<Image> nextBirdImage;
    Ref<Image> nextBirdDoublerImage;
    Ref<RectTransform> nextBirdDoublerRect;
    Ref<Animator> dimAnim;
    Ref<Animator> meterTextAnim;
    bool m_pointerVisible = false;
    SubscriptionSlot m_dimHiding;
    SubscriptionSlot m_textHiding;
    SubscriptionSlot m_particlesHiding;
    SubscriptionBag m_switching;
};
