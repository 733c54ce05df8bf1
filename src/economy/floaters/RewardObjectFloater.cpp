/*
 * Carries an icon from where it stands to a point of the world, one step a frame. Init stores the
 * target and the choice of clock, CalculatePath draws a random bulge and speed and lays the curve,
 * and registering for frames starts the steps. Each step turns the elapsed time into progress
 * through the Position curve, and MoveTo turns progress into place, scale and, if wanted,
 * rotation. Once the time is past the end of that curve, Arrive stops the steps and tells the
 * listeners. The Setup overloads only concern the looks, and all lead to the one that takes a
 * sprite and a text.
 */
#include "economy/floaters/RewardObjectFloater.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "config/items/ItemType.h"
#include "core/events/assets/Variables.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

constexpr const char* DefaultReachSound = "ui_resource_event_token_receive";
constexpr const char* Silence = "none";

std::string AmountText(const RewardForm& form) {
    // Timed and Avatar items show the bare text; others get an "x" in front, so a count text of 3
    // reads "x3".
    const bool isCounted = form.itemType != ItemType::Timed && form.itemType != ItemType::Avatar;
    return (isCounted ? "x" : "") + Inventory::GetItemCountText(form.itemType, form.itemId, form.amount);
}

} // namespace

DESCRIBE(RewardObjectFloater) {
    FIELDS(Position, Scaling, CurveAmount, SpeedRandomization, SpeedMultiplierPerX, SpeedMultiplierPerY, m_reverse,
           CurveDistanceFromStartPoint, TurnTowardsTarget, m_playReachTargetSound, m_customReachTargetSoundEvent);
    FIELD(m_spawnSoundTrigger).Sound();
    OPTIONAL_FIELDS(EffectOnReachTarget, m_image, m_frameBadge, m_text, m_badgeSpriteMapping, m_spriteMapping);
}

DESCRIBE(RewardObjectFloaterSLT) {
    FIELDS(m_setText);
}

Ref<RewardObjectFloater> RewardObjectFloater::Spawn(const SceneObject* original, Transform* parent, Vector3 start,
                                                    const SceneObjectFactory& factory) {
    const Ref<SceneObject> copy = factory.Create(original, start, 0, parent);
    copy->GetTransform()->SetLocalScale(Vector3(1));
    // The template may be switched off, as the pattern of a RewardItemContainer is after its first
    // Setup.
    copy->SetActive(true);
    return copy->GetComponent<RewardObjectFloater>();
}

Ref<RewardObjectFloater> RewardObjectFloater::Create(const RewardObjectFloater& original, Transform* parent,
                                                     Vector3 start, Vector3 target, const SceneObjectFactory& factory,
                                                     Delegate<> onReachTarget) {
    const Ref<RewardObjectFloater> flier = Spawn(original.GetSceneObject(), parent, start, factory);
    flier->Init(target, std::move(onReachTarget), false, true);
    return flier;
}

std::string RewardObjectFloater::GetLocalizedKey(const RewardForm& form) {
    // The type is tested first, so an avatar gets this text whatever its id is.
    if (form.itemType == ItemType::Avatar) return "DUVO_POPUPS/newAvatar";
    return Strings::EqualsIgnoreCase(form.itemId, "snippet") ? "METAFLOW/moon" : "";
}

void RewardObjectFloater::Init(Vector3 target, Delegate<> onArrival, bool useRealtime, bool destroyOnTarget) {
    m_targetPosition = target;
    m_onComplete = std::move(onArrival);
    m_useRealtime = useRealtime;
    m_destroyOnTarget = destroyOnTarget;
    if (m_text) m_text->SetEnabled(false);
    if (!m_spawnSoundTrigger.empty()) AudioWrapper::Instance().PostEvent(m_spawnSoundTrigger);
    // Needs the target and the clock set above, since the path ends at the one and its start time
    // is read from the other.
    CalculatePath();
    RegisterUpdate();
}

Observable<> RewardObjectFloater::FlyTo(Vector3 target, bool destroyOnTarget) {
    Init(target, {}, true, destroyOnTarget);
    // An arrival gives the first value. If the flier is destroyed before that, the subject
    // completes empty and the default value stands in, so whoever waits goes on in both cases.
    return m_onCompleteSubject.First().DefaultIfEmpty();
}

void RewardObjectFloater::Replay() {
    // The path is laid from the present position, so the flier goes back first. Bulge and speed
    // are drawn anew, so the second flight can differ from the first.
    GetTransform()->SetPosition(m_startPosition);
    CalculatePath();
    RegisterUpdate();
}

void RewardObjectFloater::SetReverse(bool reverse) {
    m_reverse = reverse;
    // Lays a fresh path from the present position and restarts the clock, even in mid-flight.
    CalculatePath();
}

double RewardObjectFloater::GetTime() const {
    return m_useRealtime ? Time::RealNow() : Time::Now();
}

void RewardObjectFloater::Setup(const RewardForm& form) {
    const bool isAvatar = form.itemType == ItemType::Avatar;
    const Badge* badge = isAvatar ? m_badgeSpriteMapping->GetPlayerBadge(form.itemId) : nullptr;
    // Must come first, because it turns the image on and the badge off, and the lines below change
    // that for avatars. An avatar without a badge shows neither of them.
    Setup(form.sprite, AmountText(form));
    if (m_image) m_image->GetSceneObject()->SetActive(!isAvatar);
    if (m_frameBadge && badge) {
        m_frameBadge->GetSceneObject()->SetActive(true);
        m_frameBadge->SetBadge(badge);
    }
}

void RewardObjectFloater::Setup(const RewardItem& item) {
    Setup(m_spriteMapping->FormOf(item));
}

void RewardObjectFloater::Setup(Ref<Sprite> sprite, std::string text) {
    SetImage(std::move(sprite));
    if (m_image) m_image->GetSceneObject()->SetActive(true);
    if (m_frameBadge) m_frameBadge->GetSceneObject()->SetActive(false);
    SetAmountText(std::move(text));
}

void RewardObjectFloater::SetAmountText(std::string text) {
    if (m_text) m_text->SetText(std::move(text));
}

void RewardObjectFloater::SetImage(Ref<Sprite> sprite) {
    if (m_image) m_image->SetSprite(std::move(sprite));
}

void RewardObjectFloater::UpdateFunction() {
    // Moves the start of the clock from the laying of the path to this first step, once.
    if (std::exchange(m_delayedStart, false)) m_startTime = GetTime();
    const float time = FlightTime();
    // The time already includes the speed factor: with a factor of 2, a curve that lasts 1 second
    // is over after half a second.
    if (time > Position->CurrentValue().Duration()) {
        Arrive();
    } else {
        MoveTo(Position->CurrentValue().Evaluate(time));
    }
}

// The reach sound belongs to the destruction, not to Arrive, so a flier that is kept after landing
// does not play it then. Completing the subject releases those who wait on FlyTo.
void RewardObjectFloater::OnDestroy() {
    PlayReachTargetSound();
    m_onCompleteSubject.Complete();
}

void RewardObjectFloater::CalculatePath() {
    const float bulge = CurveAmount->CurrentValue().Evaluate(Random::Value()) * (m_reverse ? -1.f : 1.f);
    m_speedMultiplier = SpeedRandomization->CurrentValue().Evaluate(Random::Value()) *
                        SpeedMultiplierPerX->CurrentValue().Evaluate(m_screenPosition.x) *
                        SpeedMultiplierPerY->CurrentValue().Evaluate(m_screenPosition.y);

    const Vector2 start = GetTransform()->Position2D();
    const Vector2 way = Vector2(m_targetPosition) - start;
    // The way turned by a right angle at the same length, which makes the bulge a share of the
    // distance. From (0, 0) to (10, 0) with a bulge of 0.2 and CurveDistanceFromStartPoint at 1,
    // the midpoint is (5, 2); reversed, it is (5, -2).
    const Vector2 sideways(-way.y, way.x);
    SetPath(Vector3(start + way * 0.5f * CurveDistanceFromStartPoint + sideways * bulge, 0));
}

void RewardObjectFloater::SetPath(Vector3 midpoint) {
    m_startPosition = GetTransform()->Position();
    // Emptied first, or a replay would add its nodes to those of the last flight. The midpoint is
    // no node itself: it only gives the directions at the two ends.
    m_curve = {};
    m_curve.AddNode(m_startPosition, midpoint - m_startPosition);
    m_curve.AddNode(m_targetPosition, m_targetPosition - midpoint);
    m_startTime = GetTime();
}

void RewardObjectFloater::MoveTo(float progress) {
    Transform& transform = *GetTransform();
    const Vector3 point = PointAt(progress);
    Vector3 scale(Scaling->CurrentValue().Evaluate(progress));
    if (TurnTowardsTarget) {
        // Measured from the present position to the next point, so it has to come before
        // SetPosition. A signed angle of 90 gives 0 and leaves the icon as it is; one of -90 gives
        // -180, which the branch below makes -360, a full turn, with x mirrored.
        float angle = Math::SignedAngle({0, 1}, Vector2(point) - transform.Position2D()) - 90;
        // Mirrored instead of upside down.
        if (std::abs(angle) > 90) {
            angle -= 180;
            scale.x = -scale.x;
        }
        transform.SetLocalRotation(angle);
    }
    transform.SetLocalScale(scale);
    transform.SetPosition(point);
}

void RewardObjectFloater::Arrive() {
    // Comes before the callbacks, so that one of them can call Replay without its new registration
    // being undone here.
    UnregisterUpdate();
    if (EffectOnReachTarget) Instantiate(EffectOnReachTarget, m_targetPosition, 0, GetTransform()->Parent());
    if (m_destroyOnTarget) Destroy(GetSceneObject());
    // Members are still used after the Destroy above, so the object has to outlive that call until
    // both notifications are done.
    m_onComplete();
    m_onCompleteSubject.Emit();
}

void RewardObjectFloater::PlayReachTargetSound() const {
    const std::string& custom = m_customReachTargetSoundEvent;
    // An empty custom name means the default sound, and the name "none" means no sound at all.
    if (m_playReachTargetSound && custom != Silence) {
        AudioWrapper::Instance().PostEvent(custom.empty() ? DefaultReachSound : custom);
    }
}

void RewardObjectFloaterSLT::SetText(int level) {
    // Passes only the number, and leaves the wording around it to the localized text.
    m_setText->SetArgument("currentSet", ToText(level));
}
