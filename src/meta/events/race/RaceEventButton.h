#pragma once

#include <string>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subscription.h"
#include "engine/base/Vector.h"
#include "meta/events/EventButtonBase.h"

class InternalMailbox;
class IUserPrefs;
class RaceEventAssetReferences;
class RaceEventManager;

// The race's button on the map: the time left, or a chequered flag once the tier's race is over; the player's place;
// a dot for news; an arrow when levels won took the player up; and the race screen that fits, when pressed.
class RaceEventButton : public EventButtonBase<RaceEventResponse> {
    DESCRIBED(RaceEventButton, EventButtonBehaviour)

public:
    static constexpr const char* LAST_EVENT_ID_KEY = "last_race_event_id";
    static constexpr const char* LAST_EVENT_POS_KEY = "last_race_event_position";
    static constexpr const char* LAST_EVENT_ID_FOR_NOTIFICATION = "last_race_event_id_for_notificaion";

    EventPointer Event() const override;
    Observable<EventPointer> EventObservable() const override;
    int LastEventScore() const override { return 0; }
    void SetLastEventScore(int /*score*/) override {}
    int PendingScore() const override { return 0; }

    // Completes once the arrow has shown a better place, or at once.
    Observable<> UpdatePosition(const EventPointer& evt);
    EventPointer EventWithUnclaimedRewards() const;
    Routine TakeScreenshots();

    std::string LastEventId() const;
    void SetLastEventId(const std::string& id) const;
    int LastPosition() const;
    void SetLastPosition(int position) const;
    std::string LastEventIdForNotification() const;
    void SetLastEventIdForNotification(const std::string& id) const;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEventEnded(const EventPointer& evt) override;
    TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const override;
    std::string GetScoreString(const EventPointer& evt) const override;
    bool ShouldEnable(const EventPointer& evt) const override;
    bool PendingParticleFlow() const override { return false; }
    void OnParticleFlowEnded() override {}
    void OnButtonPress() override;
    void SetLastScore(Label& target) override;

private:
    void Refresh();
    void OnTierConcluded(const EventPointer& evt);
    void OnRequestRaceEventTooltip(const EventPointer& evt);
    void CheckToDisplayRallyFinished(const EventPointer& evt);
    void CheckIndicatorStatus(const EventPointer& evt);
    bool HasGainedPosition(const EventPointer& evt) const;
    Observable<> AnimatePositionGain(const EventPointer& evt);
    void SetLastState(const EventPointer& evt);
    EventPointer Latest() const;

    Ref<SceneObject> m_arrow;
    Ref<SceneObject> m_indicator;
    Ref<SceneObject> m_tooltip;
    Ref<SceneObject> m_timeRoot;
    Ref<SceneObject> m_rallyFinishedRoot;
    Inject<RaceEventManager> m_raceEventManager;
    Inject<IUserPrefs> m_userPrefs;
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<InternalMailbox> m_mailbox;

    SubscriptionSlot m_popupOpenOperation;
    Vector3 m_origArrowPos{0};
    EventPointer m_latest;
};
