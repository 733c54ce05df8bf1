#pragma once

#include "core/util/geometry/Bezier.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/base/Delegate.h"

class AnimationCurveVariable;
class BadgeSpriteMapping;
class FrameBadge;
class Image;
class Label;
class LocalizedRichText;
struct RewardForm;
struct RewardItem;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class Sprite;
class Transform;

class IRewardObjectFloater {
public:
    virtual ~IRewardObjectFloater() = default;

    // Sets off from where it stands towards a point of the world.
    virtual void Init(Vector3 target, Delegate<> onArrival, bool useRealtime, bool destroyOnTarget) = 0;
};

// An icon that flies along a bowed path, paced by authored curves.
class RewardObjectFloater : public SceneBehaviour, public IRewardObjectFloater {
    DESCRIBED(RewardObjectFloater, SceneBehaviour)

public:
    // A copy of the template at `start`, in its natural size, that has not set off yet.
    static Ref<RewardObjectFloater> Spawn(const SceneObject* original, Transform* parent, Vector3 start,
                                          const SceneObjectFactory& factory);
    // A copy that is already on its way, in game time, and is destroyed on arrival.
    static Ref<RewardObjectFloater> Create(const RewardObjectFloater& original, Transform* parent, Vector3 start,
                                           Vector3 target, const SceneObjectFactory& factory, Delegate<> onReachTarget);
    // The text id that stands for an item in place of its amount; empty for most.
    static std::string GetLocalizedKey(const RewardForm& form);

    void Init(Vector3 target, Delegate<> onArrival, bool useRealtime, bool destroyOnTarget) override;
    // Flies in real time, and completes when it has arrived or is gone.
    Observable<> FlyTo(Vector3 target, bool destroyOnTarget = true);
    void Replay();
    // Ticks at each arrival, and completes when the flier is destroyed.
    Observable<> OnCompleteObservable() const { return m_onCompleteSubject; }

    void SetReverse(bool reverse);
    // The clock then starts with the first step.
    void SetDelayedStart(bool delayed) { m_delayedStart = delayed; }
    void SetCallback(Delegate<> onArrival) { m_onComplete = std::move(onArrival); }
    void SetViewPortPoint(Vector2 point) { m_screenPosition = point; }
    double GetTime() const;

    void Setup(const RewardForm& form);
    void Setup(const RewardItem& item);
    void Setup(Ref<Sprite> sprite, std::string text);
    void SetImage(Ref<Sprite> sprite);
    void SetAmountText(std::string text);

    // Progress by time; its last key ends the flight.
    Ref<AnimationCurveVariable> Position;
    // Scale by progress.
    Ref<AnimationCurveVariable> Scaling;
    // These two are read at random: the bulge, as a share of the distance, and the speed.
    Ref<AnimationCurveVariable> CurveAmount;
    Ref<AnimationCurveVariable> SpeedRandomization;
    // Further speed factors, by the viewport point.
    Ref<AnimationCurveVariable> SpeedMultiplierPerX;
    Ref<AnimationCurveVariable> SpeedMultiplierPerY;

protected:
    virtual void CalculatePath();
    virtual void MoveTo(float progress);
    // From where it stands now, and starts the clock.
    void SetPath(Vector3 midpoint);
    Vector3 PointAt(float progress) const { return m_curve.GetPoint(Math::Clamp01(progress), false); }
    // On the Position curve.
    float FlightTime() const { return static_cast<float>(GetTime() - m_startTime) * m_speedMultiplier; }

    bool TurnTowardsTarget = false;
    float m_speedMultiplier = 1;

private:
    void OnUpdate() override { UpdateFunction(); }
    // The frame's step of the flight, while it is registered for frames.
    void UpdateFunction();
    void OnDestroy() override;
    void Arrive();
    void PlayReachTargetSound() const;

    bool m_reverse = false;
    Ref<SceneObject> EffectOnReachTarget;
    // Where the bulge lies; 1 is halfway.
    float CurveDistanceFromStartPoint = 1;
    Ref<Image> m_image;
    Ref<FrameBadge> m_frameBadge;
    Ref<Label> m_text;
    std::string m_spawnSoundTrigger;
    bool m_playReachTargetSound = false;
    std::string m_customReachTargetSoundEvent;
    Ref<BadgeSpriteMapping> m_badgeSpriteMapping;
    Ref<ShopSpriteMapping> m_spriteMapping;

    Subject<> m_onCompleteSubject;
    Delegate<> m_onComplete;
    Vector3 m_targetPosition{0};
    Vector3 m_startPosition{0};
    Bezier m_curve;
    double m_startTime = 0;
    Vector2 m_screenPosition{0};
    bool m_useRealtime = false;
    bool m_destroyOnTarget = false;
    bool m_delayedStart = false;
};

// A flier that shows the number of a set of the replay event.
class RewardObjectFloaterSLT : public RewardObjectFloater {
    DESCRIBED(RewardObjectFloaterSLT, RewardObjectFloater)

public:
    void SetText(int level);

private:
    Ref<LocalizedRichText> m_setText;
};
