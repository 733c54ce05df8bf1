#pragma once

#include <memory>
#include <string>

#include "backend/responses/LeagueEventResponse.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "meta/events/LeaderboardEventManager.h"
#include "services/analytics/AnalyticsManager.h"

class CoreProgressBase;
class NotificationsConfig;
struct PlayerStateResponseBase;

// The base of the kinds whose tokens, collected in saga levels, are points on a leaderboard. A kind takes the
// collection events of its own name, once the player has reached their saga level. Joining sends nothing: the points
// reach the server with the levels.
class CollectionEventManager : public LeaderboardEventManager<CollectionEventResponse>, public ICollectionEventManager {
    DESCRIBED(CollectionEventManager, LeaderboardEventManagerBase)

public:
    void OnContextStart() override;
    void SetData(const PlayerStateResponseBase& state) override;
    std::string EventName() const override { return "Collection"; }
    int CurrentEventScore() const override;
    bool ShouldParticipatingInEvent() const override { return GetCurrentEvent() != nullptr; }
    bool CanParticipate(const EventResponse& event) const override;

    // Calls back when the player has seen the start popup, or at once when there is nothing to show.
    void JoinEvent(const Event& event, Delegate<> onDone);
    // Calls back when the player has seen the end and been given its rewards.
    void CompleteEvent(const Event& event, Delegate<> onDone);
    // The id of the notification that the end is near; empty for none.
    virtual std::string EventEndNotificationId() const = 0;
    void CancelNotification() const;

    std::shared_ptr<EventResponse> CollectionEvent() const override { return GetCurrentEvent(); }
    Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const override {
        return CurrentEventChanges();
    }
    std::shared_ptr<EventResponse> EndedCollectionEvent() const override { return GetEndedEvent(); }
    void JoinCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) override;
    void CompleteCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) override;

protected:
    // Each completes once the player is done with the popup.
    virtual Observable<> ShowEventStartPopup() = 0;
    virtual Observable<> ShowEventEndPopup() = 0;

    EventPointer FindUpcomingEvent() const override;
    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

    Inject<CoreProgressBase> m_coreProgress;

private:
    bool IsOfKindAndUnlocked(const CollectionEventResponse& event) const;
    Routine Complete(Event event);
    void OnEndShown(const Event& event);

    Inject<NotificationsConfig> m_notificationConfig;
};
