/*
 * Defines the steps a player can take in live events, each as an operation with a fixed wire name
 * handed to OperationBase. Those about one event derive from EventOperation, which holds its id,
 * and add just the values that their step needs, such as a team, a round or a tier. Where a step
 * has its own local effect or check it overrides Apply, which reaches the managers through
 * IPlayerDataProvider; the others keep what OperationBase does. Every concrete type can be built
 * without arguments, so an empty one can be made first and its fields filled in later.
 */
#pragma once

#include "backend/operations/OperationBase.h"

#include <vector>

// Declaring the class is enough here, as only a reference to it is named; code that calls the
// manager must include its header.
class ISLTEventManager;

// What the player does in live events. One that a manager must record fails when that manager has no such event.
namespace ClientOperations {

struct JoinEndGameEventOperation : OperationBase {
    DESCRIBED(JoinEndGameEventOperation, OperationBase)

    JoinEndGameEventOperation() : OperationBase("JoinEndGameEvent") {}
};

struct CompleteEventOperation : OperationBase {
    DESCRIBED(CompleteEventOperation, OperationBase)

    CompleteEventOperation() : OperationBase("CompleteEvent") {}
};

// The base of those that name their event.
struct EventOperation : OperationBase {
    DESCRIBED(EventOperation, OperationBase)

    std::string eventId;

protected:
    // Protected, so that an EventOperation exists only as the base of a kind that supplies its
    // wire name. The parameter has the field's name: the inner eventId is the argument, which is
    // moved into the field.
    EventOperation(const char* wireName, std::string eventId) : OperationBase(wireName), eventId(std::move(eventId)) {}
};

// Starts an SLT level, which takes an SLT life.
struct SLTJoinEventOperation : EventOperation {
    DESCRIBED(SLTJoinEventOperation, EventOperation)

    SLTJoinEventOperation() : EventOperation("JoinSltEvent", {}) {}
    SLTJoinEventOperation(const std::string& id, ISLTEventManager& manager);
    OperationResult Apply(IPlayerDataProvider& player) override;
    // This is the one operation here with an equality of its own. The argument has the base type,
    // so an operation of another kind may be passed in.
    bool IsEqualTo(const OperationBase& other) const override;
};

struct PurchaseShopEventRewardOperation : EventOperation {
    DESCRIBED(PurchaseShopEventRewardOperation, EventOperation)

    explicit PurchaseShopEventRewardOperation(std::string id = {}, int rewardIndex = 0)
        : EventOperation("EventRewardPurchase", std::move(id)), RewardIndex(rewardIndex) {}

    int RewardIndex;
};

// Carries a list of ids, so it derives from OperationBase and not from EventOperation, which holds
// just one.
struct ResetShopEventPurchasesOperation : OperationBase {
    DESCRIBED(ResetShopEventPurchasesOperation, OperationBase)

    explicit ResetShopEventPurchasesOperation(std::vector<std::string> eventIds = {})
        : OperationBase("CheatResetSinglePlayerEvent"), EventIds(std::move(eventIds)) {}

    std::vector<std::string> EventIds;
};

// Its fields match what ITeamVsTeamEventManager::OnEventJoined takes, apart from the join time,
// which is not among the fields added here.
struct TeamVsTeamEventJoinOperation : EventOperation {
    DESCRIBED(TeamVsTeamEventJoinOperation, EventOperation)

    explicit TeamVsTeamEventJoinOperation(std::string id = {}, int team = 0, int round = 0, int maxRound = 0)
        : EventOperation("JoinTeamVsTeamEvent", std::move(id)), team(team), round(round), maxRound(maxRound) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    int team;
    int round;
    int maxRound;
};

// Chooses the side for one round of an event. Unlike the join it has no maxRound, and OnTeamSet
// takes none.
struct SetTeamOperation : EventOperation {
    DESCRIBED(SetTeamOperation, EventOperation)

    explicit SetTeamOperation(std::string id = {}, int team = 0, int round = 0)
        : EventOperation("SetTeam", std::move(id)), team(team), round(round) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    int team;
    int round;
};

struct TeamEventRewardOperation : EventOperation {
    DESCRIBED(TeamEventRewardOperation, EventOperation)

    explicit TeamEventRewardOperation(std::string id = {}, int round = 0)
        : EventOperation("TeamEventReward", std::move(id)), round(round) {}

    int round;
};

struct TeamEventRoundConcludeOperation : EventOperation {
    DESCRIBED(TeamEventRoundConcludeOperation, EventOperation)

    explicit TeamEventRoundConcludeOperation(std::string id = {})
        : EventOperation("TeamEventRoundConclude", std::move(id)) {}
};

// A tier of a seasonal offer has been bought.
struct SeasonalOfferEventProgress : EventOperation {
    DESCRIBED(SeasonalOfferEventProgress, EventOperation)

    explicit SeasonalOfferEventProgress(std::string id = {}, int tierIndex = 0)
        : EventOperation("SeasonalOfferTier", std::move(id)), tierIndex(tierIndex) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    // IncreaseSeasonalOfferEventRewardTier takes only the event's id, so this index has no place
    // in that call.
    int tierIndex;
};

// The three race operations pair with OnEventJoined, OnTierStarted and OnTierConcluded of
// IRaceEventManager. Those take nothing but the event's id, and so these add no field, not even a
// tier number.
struct RaceEventJoinOperation : EventOperation {
    DESCRIBED(RaceEventJoinOperation, EventOperation)

    explicit RaceEventJoinOperation(std::string id = {}) : EventOperation("JoinRaceEvent", std::move(id)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;
};

struct RaceEventStartTierOperation : EventOperation {
    DESCRIBED(RaceEventStartTierOperation, EventOperation)

    explicit RaceEventStartTierOperation(std::string id = {}) : EventOperation("RaceEventTierStart", std::move(id)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;
};

struct RaceEventTierConcludeOperation : EventOperation {
    DESCRIBED(RaceEventTierConcludeOperation, EventOperation)

    explicit RaceEventTierConcludeOperation(std::string id = {})
        : EventOperation("RaceEventTierConclude", std::move(id)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;
};

} // namespace ClientOperations
