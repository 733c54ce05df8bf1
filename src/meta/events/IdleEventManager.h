#pragma once

#include "meta/economy/rules/InventoryItems.h"
#include "meta/events/MetaEventManager.h"

struct EventResponse;
struct PlayerStateResponseBase;

// Stands in for the workings of a kind of event that is still to be made: it takes no event from the server, so the
// player never meets one. TODO(live-events): it goes with the last of its subclasses.
template <class T>
class IdleEventManager : public Meta::EventManager<T> {
public:
    int CurrentEventScore() const override { return 0; }
    void SetData(const PlayerStateResponseBase& /*state*/) override {}
    BundleSourceType RewardBundleType() const override { return BundleSourceType::None; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::None; }

private:
    void SendEventStartMessage() override {}
    void SendEventEndMessage(const EventResponse& /*endedEvent*/) override {}
};
