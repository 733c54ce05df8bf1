/*
 * Names the fields of the event operations and applies several of them through the managers that
 * the player data provider hands out. ClientOperationManager calls Apply when an operation is
 * made, queues it only on Succeed, and calls it again on top of the server's state while it still
 * waits. So the join, team and race operations look their event up before they change anything.
 */
#include "backend/operations/EventOperations.h"

#include "backend/operations/IPlayerDataProvider.h"
#include "backend/operations/IRaceEventManager.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/ISLTLives.h"
#include "backend/operations/ISeasonalOfferTiers.h"
#include "backend/operations/ITeamVsTeamEventManager.h"
#include "engine/reflect/Describe.h"

namespace ClientOperations {

DESCRIBE(JoinEndGameEventOperation) {}

DESCRIBE(CompleteEventOperation) {}

DESCRIBE(EventOperation) {
    FIELDS(eventId);
}

DESCRIBE(SLTJoinEventOperation) {}

SLTJoinEventOperation::SLTJoinEventOperation(const std::string& id, ISLTEventManager& manager)
    : SLTJoinEventOperation() {
    // An id that the manager does not know is not kept: eventId stays as the default constructor
    // left it.
    if (manager.GetEvent(id)) eventId = id;
}

OperationResult SLTJoinEventOperation::Apply(IPlayerDataProvider& player) {
    if (!player.SltManager().GetEvent(eventId)) return OperationResult::Fail;
    // Comes after the lookup, so that a join that fails costs no life.
    player.SltLifeManager().ConsumeLife();
    return OperationResult::Succeed;
}

bool SLTJoinEventOperation::IsEqualTo(const OperationBase& other) const {
    // An operation of another type casts to null, which ends the comparison before eventId is
    // read.
    const auto* same = dynamic_cast<const SLTJoinEventOperation*>(&other);
    return same && Super::IsEqualTo(other) && eventId == same->eventId;
}

DESCRIBE(PurchaseShopEventRewardOperation) {
    type.Field("rewardIndex", &Self::RewardIndex);
}

DESCRIBE(ResetShopEventPurchasesOperation) {
    type.Field("eventIds", &Self::EventIds);
}

DESCRIBE(TeamVsTeamEventJoinOperation) {
    FIELDS(team, round, maxRound);
}

OperationResult TeamVsTeamEventJoinOperation::Apply(IPlayerDataProvider& player) {
    if (!player.TeamVsTeamEventManager().GetEvent(eventId)) return OperationResult::Fail;
    // The timestamp was set before the first Apply, so a replay reports the same joining time
    // again.
    player.TeamVsTeamEventManager().OnEventJoined(eventId, team, round, maxRound, timestamp);
    return OperationResult::Succeed;
}

DESCRIBE(SetTeamOperation) {
    FIELDS(team, round);
}

OperationResult SetTeamOperation::Apply(IPlayerDataProvider& player) {
    if (!player.TeamVsTeamEventManager().GetEvent(eventId)) return OperationResult::Fail;
    player.TeamVsTeamEventManager().OnTeamSet(eventId, team, round);
    return OperationResult::Succeed;
}

DESCRIBE(TeamEventRewardOperation) {
    FIELDS(round);
}

DESCRIBE(TeamEventRoundConcludeOperation) {}

DESCRIBE(SeasonalOfferEventProgress) {
    FIELDS(tierIndex);
}

OperationResult SeasonalOfferEventProgress::Apply(IPlayerDataProvider& player) {
    // Only the event's id is passed on; tierIndex does not choose the tier here, and no lookup can
    // make this fail.
    player.OfferManager().IncreaseSeasonalOfferEventRewardTier(eventId);
    return OperationResult::Succeed;
}

DESCRIBE(RaceEventJoinOperation) {}

OperationResult RaceEventJoinOperation::Apply(IPlayerDataProvider& player) {
    if (!player.RaceEventManager().GetEvent(eventId)) return OperationResult::Fail;
    player.RaceEventManager().OnEventJoined(eventId);
    return OperationResult::Succeed;
}

DESCRIBE(RaceEventStartTierOperation) {}

OperationResult RaceEventStartTierOperation::Apply(IPlayerDataProvider& player) {
    if (!player.RaceEventManager().GetEvent(eventId)) return OperationResult::Fail;
    player.RaceEventManager().OnTierStarted(eventId);
    return OperationResult::Succeed;
}

DESCRIBE(RaceEventTierConcludeOperation) {}

OperationResult RaceEventTierConcludeOperation::Apply(IPlayerDataProvider& player) {
    // In a replay the Fail is ignored: the operation changes nothing here, but stays queued for
    // the server.
    if (!player.RaceEventManager().GetEvent(eventId)) return OperationResult::Fail;
    player.RaceEventManager().OnTierConcluded(eventId);
    return OperationResult::Succeed;
}

} // namespace ClientOperations
