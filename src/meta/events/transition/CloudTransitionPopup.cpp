/*
 * Covers the screen with clouds and later uncovers it, calling back when each movement is done.
 * Init measures the travel distance and puts the clouds outside; Open and Close then start
 * routines that share one movement loop. Two flags, for moving and for covered, decide which calls
 * are accepted. The popup also times how long it has been closed over the screen, leaving out time
 * the app spent paused.
 */
#include "meta/events/transition/CloudTransitionPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "engine/async/Subject.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(CloudTransitionPopup) {
    FIELDS(m_cloudRoot, m_inOutDuration, m_inOutCurve);
    STATE(m_cloudsIn, m_moving);
}

DESCRIBE(SeasonalCloudTransitionPopup) {}

namespace {

// How far a cloud travels, as a part of the screen's longer side.
constexpr float Travel = 0.75f;

} // namespace

void CloudTransitionPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const Vector2 size = RectTransform::Of(this)->Size();
    // On a rectangle of 1000 by 2000 the clouds travel 0.75 * 2000 = 1500.
    m_moveDistance = Travel * std::max(size.x, size.y);
    m_clouds.clear();
    for (Transform* group : m_cloudRoot->ChildList()) {
        m_clouds.push_back(RectTransform::Of(group));
    }
    PlaceClouds(1);
}

void CloudTransitionPopup::Open(Delegate<> onCovered) {
    // A call while the clouds move or already cover the screen is dropped, and its callback with
    // it.
    if (m_moving || m_cloudsIn) return;

    m_lastCloudClosedTime = 0;
    m_cloudsClosedStartTime = Time::RealNow();
    MoveIn(std::move(onCovered)).Start(this);
    EventManager::Send(Event_LoadingTransition(true));
}

Observable<> CloudTransitionPopup::OpenAsObservable() {
    // Replays its completion, so a subscriber that comes after the screen was covered still hears
    // of it.
    const ReplaySubject<> covered;
    Open({this, [covered] { covered.CompleteWith(); }});
    return covered;
}

void CloudTransitionPopup::Close(Delegate<> onUncovered) {
    if (m_moving || !m_cloudsIn) return;

    // Counted from the call to Open, so the time of moving in is part of it.
    m_lastCloudClosedTime = static_cast<float>(Time::RealNow() - m_cloudsClosedStartTime);
    EventManager::Send(Event_LoadingTransition(false));
    MoveOut(std::move(onUncovered)).Start(this);
}

void CloudTransitionPopup::OnAppPause(bool paused) {
    if (paused) {
        m_applicationPausedTime = Time::RealNow();
    } else {
        // Shifts the start by the length of the pause: opened at 100, paused from 110 to 170, the
        // start becomes 160, and closing at 175 gives 15 seconds.
        m_cloudsClosedStartTime += Time::RealNow() - m_applicationPausedTime;
    }
}

Routine CloudTransitionPopup::MoveIn(Delegate<> onCovered) {
    co_await Move(/*inwards=*/true);
    // The clouds are in place, but the callback waits for as long as m_pause is set.
    co_await While([this] { return m_pause; });
    onCovered();
}

Routine CloudTransitionPopup::MoveOut(Delegate<> onUncovered) {
    co_await Move(/*inwards=*/false);
    onUncovered();
    // The base class closes the popup last, once the clouds are out and the caller has been told.
    Super::Close();
}

// The long frames of loading must not make the clouds jump, and a paused level must not stop them.
Routine CloudTransitionPopup::Move(bool inwards) {
    m_moving = true;
    for (float elapsed = 0; elapsed < m_inOutDuration;) {
        // With a fixed step of 0.02 s, a frame of 0.5 s advances the clouds by 0.02 s.
        elapsed += std::min(Time::FixedDelta(), Time::UnscaledDelta());
        const float progress = Math::Clamp01(m_inOutCurve.Evaluate(elapsed / m_inOutDuration));
        PlaceClouds(inwards ? 1 - progress : progress);
        co_await NextFrame();
    }
    // Sets the exact end position, whatever the curve's last value was; with a duration of 0 this
    // is the whole movement.
    PlaceClouds(inwards ? 0 : 1);
    // Lets the frame with the final position end before the flags change and the callbacks run.
    co_await EndOfFrame();
    m_cloudsIn = inwards;
    m_moving = false;
}

void CloudTransitionPopup::PlaceClouds(float outwards) {
    const float distance = outwards * m_moveDistance;
    for (const Ref<RectTransform>& group : m_clouds) {
        // The direction comes from the group, which stays where it is, while its first child
        // moves. Moving the group itself would alter the direction from frame to frame and lose it
        // at the centre.
        const Vector2 direction = Math::Normalized(group->AnchoredPosition());
        RectTransform::Of(group->Child(0))->SetAnchoredPosition(direction * distance);
    }
}
