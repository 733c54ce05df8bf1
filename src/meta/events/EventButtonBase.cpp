/*
 * Runs the part of an event button that is common to all kinds of event. Each record from
 * Records() goes through OnRecordChanged, which shows or hides the button, restarts the countdown,
 * updates the score and applies the skin. OnLandingSequence plays the token flow at most once to
 * its end, and m_flowCompleted marks that it has run. Until then the score label holds its old
 * value, which Flow replaces when the tokens have arrived. m_disposables lasts as long as the
 * button, while m_timer is emptied for each new countdown.
 */
#include "meta/events/EventButtonBase.h"

#include <optional>

#include "backend/responses/EventResponse.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/skins/EventConfiguration.h"
#include "meta/events/skins/EventConfigurationManager.h"
#include "ui/localization/MetaUtils.h"

namespace {

// Between two fliers, in game time.
constexpr double FlierInterval = 0.3;

} // namespace

DESCRIBE(EventButtonBehaviour) {
    FIELDS(m_durationLeft, m_button);
    // A button whose event has no tokens needs no fliers.
    OPTIONAL_FIELDS(m_score, m_scoreRoot, m_mainImage, m_floater, m_playButton, m_particleRoot);
    INJECTS(m_sceneObjectFactory, m_eventConfiguration);
    STATE(m_flowCompleted);
}

void EventButtonBehaviour::OnStart() {
    // Hiding and the old score come before the subscription, because a stream that replays its
    // latest value may show the button during Subscribe.
    GetSceneObject()->SetActive(false);
    if (m_score) {
        SetLastScore(*m_score);
        if (m_scoreRoot) m_scoreRoot->SetActive(!m_score->Text().empty());
    }
    Records().Subscribe(m_disposables, [this](const Record& evt) { OnRecordChanged(evt); });
    m_button->Clicks().Subscribe(m_disposables, [this] { OnButtonPress(); });
}

void EventButtonBehaviour::OnDestroy() {
    m_disposables.Dispose();
    m_timer.Dispose();
}

void EventButtonBehaviour::OnRecordChanged(const Record& evt) {
    if (!evt) {
        Hide();
        return;
    }
    // Must come before StartCountdown: for an event already over, that call reaches EndedFor,
    // which hides the button by default, and activating afterwards would bring it back.
    GetSceneObject()->SetActive(ShowsFor(evt));
    StartCountdown(evt);
    // While tokens are to fly the label keeps the score seen last, and the flow refreshes it.
    if (!PendingParticleFlow() && m_score) ShowScoreText(ScoreTextOf(evt));
    SkinFor(evt);
}

void EventButtonBehaviour::StartCountdown(const Record& evt) {
    m_timer.Clear();
    // False, and the end told, once there is nothing more to count.
    const auto show = [this, evt](const Record& record) {
        // A missing record counts as no time left, so a countdown whose event disappears ends on
        // its next tick.
        const TimeSpan left = record ? TimeTillEnd(record) : TimeSpan();
        if (!record || left.TotalSeconds() <= 0) {
            // Cleared before the end is told, so no further tick can report it again.
            m_timer.Clear();
            // Passes the record that the countdown started with, even when a later one brought the
            // end.
            EndedFor(evt);
            return false;
        }
        m_durationLeft->SetText(MetaUtils::ParseTime(left));
        return true;
    };
    if (!show(evt)) return;
    // Each tick counts down to the end of the latest event, of a button whose own set-up replaces this one's too.
    const auto latest = std::make_shared<std::optional<Record>>();
    // The optional tells "nothing received yet", which a tick skips, from "received null", which
    // ends the countdown.
    Records().Subscribe(m_timer, [latest](const Record& record) { *latest = record; });
    Every(m_timer, RealSeconds(1), [latest, show] {
        if (*latest) show(**latest);
    });
}

void EventButtonBehaviour::ApplySkin(const Record& evt) {
    if (!m_mainImage) return;
    const Ref<EventConfiguration> skin = m_eventConfiguration->GetEventConfiguration(evt);
    // A skin without button art leaves the default in place, so a later record can still replace
    // it.
    if (!skin || !skin->Button()) return;
    // Read before the old image goes, so the new art takes the same place in the drawing order.
    const int index = m_mainImage->GetTransform()->SiblingIndex();
    Destroy(m_mainImage.Get());
    // The empty reference is what makes later calls return at the top.
    m_mainImage = {};
    const Ref<SceneObject> art = m_sceneObjectFactory->Create(skin->Button().Get());
    art->GetTransform()->SetParent(GetTransform(), Keep::Local);
    art->GetTransform()->SetSiblingIndex(index);
}

void EventButtonBehaviour::Hide() {
    GetSceneObject()->SetActive(false);
}

Observable<> EventButtonBehaviour::OnLandingSequence() {
    if (m_flowCompleted || !PendingParticleFlow() || !GetSceneObject()->IsActiveInHierarchy()) {
        return Streams::Just();
    }
    // Last() holds the value back until the routine has finished.
    return StartRoutine(Flow({}, CurrentRecord())).AsObservable().AsUnit().Last();
}

Routine EventButtonBehaviour::Flow(Delegate<> callback, Record evt) {
    // Shared, because the fliers' callbacks and this routine both use the count across
    // suspensions.
    const auto arrived = std::make_shared<int>(0);
    Ref<SceneObject> flier = m_floater;
    if (const Ref<EventConfiguration> skin = m_eventConfiguration->GetEventConfiguration(evt);
        skin && skin->Floater()) {
        flier = skin->Floater();
    }
    // PendingScore is asked again on each round. Three tokens start at about 0, 0.3 and 0.6
    // seconds; without a flier or a start point none are made.
    for (int i = 0; flier && m_playButton && i < PendingScore(); ++i) {
        const Ref<SceneObject> copy =
            m_sceneObjectFactory->Create(flier.Get(), m_playButton->Position(), 0, m_particleRoot.Get());
        copy->GetTransform()->SetLocalScale(Vector3(1));
        copy->GetComponent<RewardObjectFloater>()->Init(GetTransform()->Position(),
                                                        Delegate<>(this, [arrived] { ++*arrived; }),
                                                        /*useRealtime=*/true, /*destroyOnTarget=*/true);
        co_await Seconds(FlierInterval);
    }
    // Has the same condition as the loop: with no fliers nothing would ever arrive, and the wait
    // would not end while tokens are pending.
    if (flier && m_playButton) co_await Until([this, arrived] { return *arrived >= PendingScore(); });
    m_flowCompleted = true;
    // Writes the score directly, without the PendingParticleFlow check that held it back in
    // OnRecordChanged.
    RefreshScore(evt);
    OnParticleFlowEnded();
    if (callback) callback();
}

void EventButtonBehaviour::RefreshScore(const Record& evt) {
    if (m_score) ShowScoreText(ScoreTextOf(evt));
}

void EventButtonBehaviour::ShowScoreText(const std::string& text) {
    m_score->SetText(text);
    if (m_scoreRoot) m_scoreRoot->SetActive(!text.empty());
}
