#pragma once

#include <string>

#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/collection/CollectionEventManager.h"
#include "meta/events/collection/LevelTokenCount.h"

class GenericSpriteMapping;

// The bonfire: the leaves that the player gathers in saga levels feed a fire, and the fire's size is a place on the
// group's leaderboard. A level's leaves count only when it is won.
class BonfireEventManager : public CollectionEventManager {
    DESCRIBED(BonfireEventManager, CollectionEventManager)

public:
    static constexpr const char* BONFIRE_EVENT_TYPE = "Bonfire";

    void OnContextStart() override;

    std::string EventName() const override { return BONFIRE_EVENT_TYPE; }
    BundleSourceType RewardBundleType() const override { return BundleSourceType::BonfireEvent; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::BonfireEventCoOp; }
    std::string EventEndNotificationId() const override { return "bonfire_event_end"; }
    bool IsParticipatingInEvent() const override { return GetCurrentEvent() != nullptr; }

    bool Active() const override { return m_tokens.active; }
    int PendingScore() const override { return m_tokens.pending; }
    Ref<Sprite> CollectionSprite() const override;

private:
    Observable<> ShowEventStartPopup() override;
    Observable<> ShowEventEndPopup() override;
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& endedEvent) override;
    void OnLevelCompleted();

    Inject<GenericSpriteMapping> m_spriteMapping;

    // The leaves of the level being played.
    LevelTokenCount m_tokens;
};
