/*
 * Controls the SLT event's button on the map: its visibility, countdown, notification mark and the
 * token that flies to it. OnStart sets the first state and subscribes to event changes, life
 * refills, cancellation and clicks, all held in m_disposables. ShouldEnable() decides the
 * visibility at the start and at each event change. ParticleFlow is started from outside, by the
 * map's token flow action.
 */
#include "meta/events/slt/SLTEventButton.h"

#include <memory>

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/slt/SLTEventManager.h"
#include "meta/events/slt/SLTEventPopup.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/MetaUtils.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SLTEventButton) {
    FIELDS(m_notification);
    INJECTS(m_sltManager, m_lifeManager, m_mailbox, m_sceneObjectFactory);
}

namespace {

// The flight is not checked for its end before this much time has passed.
constexpr double FirstCheckSeconds = 0.3;

} // namespace

auto SLTEventButton::Event() const -> EventPointer {
    return m_sltManager->GetCurrentEvent();
}

auto SLTEventButton::EventObservable() const -> Observable<EventPointer> {
    return m_sltManager->CurrentEventObservable();
}

// In place of the base's: no score, no skin and no flow of many tokens.
void SLTEventButton::OnStart() {
    m_notification->SetActive(false);
    m_lifeManager->LifeRefillObservable().Subscribe(m_disposables, [this] { LifeGenerated(); });
    m_sltManager->EventCancelledObservable().Subscribe(m_disposables, [this] { EventCancelled(); });
    // Set directly as well, so the first state does not depend on the subscription below sending
    // the current event at once.
    GetSceneObject()->SetActive(ShouldEnable(Event()));
    EventObservable().Subscribe(m_disposables, [this](const EventPointer& evt) { OnEventChanged(evt); });
    m_button->Clicks().Subscribe(m_disposables, [this] { OnButtonPress(); });
}

void SLTEventButton::OnEventChanged(const EventPointer& evt) {
    GetSceneObject()->SetActive(ShouldEnable(evt));
    if (evt) {
        StartTimer(evt);
    } else {
        // The button can stay visible without an event, for a finished set or a waiting token, so
        // the label is given a zero duration.
        m_durationLeft->SetText(MetaUtils::ParseTime(TimeSpan()));
    }
}

TimeSpan SLTEventButton::GetTimeDurationTillEnd(const EventPointer& evt) const {
    return m_sltManager->GetTimeDurationTillEnd(evt);
}

bool SLTEventButton::ShouldEnable(const EventPointer& evt) const {
    if (evt && m_sltManager->CanParticipateInSLT() && GetTimeDurationTillEnd(evt).TotalSeconds() > 0) return true;
    if (m_sltManager->CurrentSetCompleted() && m_sltManager->HasAnyClaimableReward()) return true;
    // A token that has yet to fly needs the button as its target, whatever state the event is in.
    return m_mailbox->HasMessageOfType<SLTMapTokenFlowMessage>();
}

void SLTEventButton::OnButtonPress() {
    PopupHost::Show<SLTEventPopup>();
    m_notification->SetActive(false);
}

void SLTEventButton::LifeGenerated() {
    m_notification->SetActive(true);
}

void SLTEventButton::EventCancelled() {
    GetSceneObject()->SetActive(false);
    // Drops the click and event subscriptions too, so a later event does not bring the button back
    // unless OnStart runs again.
    m_disposables.Clear();
}

Routine SLTEventButton::ParticleFlow(Delegate<> callback) {
    // Shared with the arrival callback, which may outlive this routine's frame.
    const auto arrived = std::make_shared<int>(0);
    const Ref<SceneObject> flier =
        m_sceneObjectFactory->Create(m_floater.Get(), m_particleRoot->Position(), 0, m_particleRoot.Get());
    flier->GetTransform()->SetLocalScale(Vector3(1));
    flier->GetComponent<RewardObjectFloater>()->Init(GetTransform()->Position(),
                                                     Delegate<>(this, [arrived] { ++*arrived; }),
                                                     /*useRealtime=*/true, /*destroyOnTarget=*/true);
    co_await Seconds(FirstCheckSeconds);
    // There is a single flier, so a count of 1 means that it has landed. If it lands within the
    // first 0.3 seconds, the count is already 1 and this wait ends at once.
    co_await Until([arrived] { return *arrived == 1; });
    // May be empty, as when the map's action awaits the routine instead.
    if (callback) callback();
}
