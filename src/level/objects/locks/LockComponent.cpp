/*
 * Carries the padlock from hanging to flying away. While it hangs, one picture for its variant
 * shows how many keys its Lock still misses, redrawn at each Event_OnKeyCollected. A contact
 * destroys it, and OnKilled then hands a picture to a routine that takes it off the screen along a
 * curve. SetVariant belongs before SetLock, since SetLock draws the display for the variant held
 * at that moment.
 */
#include "level/objects/locks/LockComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/geometry/Bezier.h"
#include "engine/async/Ease.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/hud/LevelUI.h"
#include "level/model/LevelObject.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/locks/FlyingPicture.h"
#include "level/objects/locks/Lock.h"
#include "level/presentation/camera/CameraController.h"

namespace {

constexpr float FlightSeconds = 1.5f;
constexpr float LingerSeconds = 0.25f;
constexpr float SwerveDegrees = 20;
constexpr int PathSteps = 32;

// A looping path from a viewport point to just off the right edge, as the points that it has reached by length.
class ExitPath {
public:
    explicit ExitPath(Vector2 start) {
        // Viewport x runs from 0 to 1 across the screen, so 1.1 lies a tenth of its width beyond
        // the right edge.
        const Vector2 end(1.1f, Random::Range(0.2f, 0.8f));
        // Half of the way to the end, turned by 20 degrees, bends the curve off the straight line.
        // From (0.1, 0.5) to (1.1, 0.5) it is a vector of length 0.5 that leans about 0.17 to the
        // side.
        const Vector3 handle(Math::Rotate((end - start) / 2.f, SwerveDegrees), 0);
        const Vector3 span(end - start, 0);
        Bezier curve;
        curve.AddNode({start, 0}, span - handle);
        curve.AddNode({end, 0}, span - handle);
        // Both ends are included, so 32 steps fill 33 points. Each length is the sum of the
        // straight pieces up to its point.
        for (int step = 0; step <= PathSteps; ++step) {
            m_points[step] = Vector2(curve.GetPoint(static_cast<float>(step) / PathSteps, false));
            m_lengths[step] = step == 0 ? 0 : m_lengths[step - 1] + Math::Distance(m_points[step - 1], m_points[step]);
        }
    }

    Vector2 At(float ratio) const {
        const float length = ratio * m_lengths.back();
        // Looking up by length makes equal ratios cover equal distances. The search leaves out the
        // first and last entries, so next - 1 and next are both valid indices. With lengths 0, 0.1
        // and 0.3, a ratio of 0.5 asks for 0.15, which lies a quarter of the way from point 1 to
        // point 2.
        const auto next = std::lower_bound(m_lengths.begin() + 1, m_lengths.end() - 1, length) - m_lengths.begin();
        return Math::Lerp(m_points[next - 1], m_points[next],
                          Math::InverseLerp(m_lengths[next - 1], m_lengths[next], length));
    }

private:
    std::array<Vector2, PathSteps + 1> m_points{};
    std::array<float, PathSteps + 1> m_lengths{};
};

// It outlives the lock.
Routine FlyOutOfScreen(std::unique_ptr<FlyingPicture> picture, Vector2 start) {
    const ExitPath path(start);
    for (float time = 0; time < FlightSeconds;) {
        co_await NextFrame();
        time += Time::Delta();
        // Cubic easing starts slowly: at half the time, 0.75 seconds, one eighth of the path is
        // done.
        picture->MoveTo(path.At(Ease::Cubic::In(Math::Clamp01(time / FlightSeconds))));
    }
    // The picture belongs to this routine and is destroyed when the wait is over.
    co_await Seconds(LingerSeconds);
}

} // namespace

DESCRIBE(LockComponent::LockState) {
    FIELDS(variant, state);
}

DESCRIBE(LockComponent) {
    FIELDS(m_breakAnimation, m_idleAnimation, m_idleOffsetRange, m_keyTarget, m_animations, m_lockStates, m_lockAnchor);
    INJECTS(m_gameDatabase, m_ui, m_cameraController, m_physicsComponent, m_destroyComponent, m_audioComponent);
}

void LockComponent::SetVariant(LockVariant variant) {
    m_variant = variant;
    m_animations->SetSkin(Lock::VariantToSkin(variant));
}

void LockComponent::SetLock(Ref<Lock> lock) {
    m_lock = std::move(lock);
    UpdateUI();
}

void LockComponent::Initialize() {
    // An event can arrive before SetLock has run or after the Lock is gone. UpdateUI and the
    // unlock test below use m_lock unchecked, so both stand behind this filter.
    const auto counted = EventManager::AsObservable<Event_OnKeyCollected>().Filter([this] { return m_lock.IsAlive(); });
    counted.Subscribe(this, [this] { UpdateUI(); });
    counted.Filter([this] { return m_lock->IsUnlocked(); }).Subscribe(this, [this] {
        m_audioComponent->OnActivation();
    });
    // The random delay keeps several padlocks from swinging in step. A lock that has opened
    // meanwhile is skipped, as the idle loop could replace its opening animation.
    After(this, Seconds(Random::Range(m_idleOffsetRange.x, m_idleOffsetRange.y)), [this] {
        if (m_lock && !m_lock->IsUnlocked()) {
            m_animations->PlayAnimation(m_idleAnimation, true);
        }
    });
}

void LockComponent::UpdateUI() {
    const int missing = m_lock->TargetAmount() - m_lock->CollectedAmount();
    for (int index = 0; const LockState& entry : m_lockStates) {
        // Turns the position in the list into 1, 2, 3, 1, 2, 3 and so on. With three keys and one
        // collected, two are missing, so the second entry of this variant is shown; with none
        // missing, no entry matches.
        const int shownFor = index++ % Lock::KEY_LIMIT + 1;
        entry.state->SetActive(entry.variant == m_variant && shownFor == missing);
    }
}

void LockComponent::OnCollision(SceneObject*, const std::vector<ContactPoint>&) {
    // Lock keeps the body out of the simulation until it opens, so a contact is expected only
    // during the fall.
    m_destroyComponent->DestroyObject();
}

void LockComponent::OnDestroyed() {
    EventManager::Send(Event_OnKeyDestroyed(GetLevelObject()));
}

void LockComponent::OnKilled() {
    m_physicsComponent->SimulateRigidbody(false);
    // The picture and its path both begin at this point, so the flight starts where the padlock
    // was.
    const Vector2 start = m_cameraController->CurrentCamera()->WorldToViewport(GetTransform()->Position2D());
    auto picture = std::make_unique<FlyingPicture>(m_gameDatabase->Assets().LockUITemplate, *m_ui, m_variant, start);
    picture->Animations().PlayAnimation(m_breakAnimation, true);
    // Started on the UI and not on this component, whose object is going away. The picture moves
    // into the routine, so its animation has to be started before this line.
    FlyOutOfScreen(std::move(picture), start).Start(m_ui);
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
