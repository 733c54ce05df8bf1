/*
 * Turns the end of a level into an operation and makes the same change to the local player. The
 * constructors copy what the server needs out of the managers, with Record filling the part that
 * the kinds share. Apply first checks that the operation still fits the player's state, then
 * passes the experience to GrantXp, which adds it, reports it and gives out sun chest rewards. The
 * saga kind also moves the player's level on and grants star chest and avatar rewards.
 */
#include "backend/operations/LevelOperations.h"

#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/IEventManager.h"
#include "backend/operations/IInventory.h"
#include "backend/operations/IPlayerDataProvider.h"
#include "backend/operations/IRewardManager.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/ISunChestManager.h"
#include "backend/operations/ISunflowerManager.h"
#include "backend/profile/PlayerStatistics.h"
#include "backend/responses/LeagueEventResponse.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"

namespace ClientOperations {
namespace {

// One report for each part of the last gain, saying whether the chest was full by then.
void ReportXpGain(IPlayerDataProvider& player) {
    const ISunChestManager& chest = player.SunChestManager();
    const std::pair<int, const char*> parts[] = {
        {chest.LastXpLevelComplete(), "level_complete"},
        {chest.LastXpGainDifficulty(), "difficulty"},
        {chest.LastXpGainMovesLeft(), "remaining_moves"},
        {chest.LastXpGainWinStreak(), "win_streak"},
        {player.SunflowerManager().GetXpGain(), "level_complete_sunflower"},
    };
    // GrantXp has already added the gain, so taking it off again gives the total before it. With
    // 120 now and a last gain of 50, the sum starts at 70. Parts of 20, 10, 5, 15 and 0 then bring
    // it to 90, 100, 105, 120 and 120.
    int xp = player.Inventory().GetPlayerXp() - chest.LastXpGain();
    for (const auto& [amount, source] : parts) {
        xp += amount;
        // The comparison is strict: with a threshold of 100, a part that brings the sum to exactly
        // 100 is still reported as false, and the next one at 105 as true. Parts of 0 are reported
        // too.
        player.Inventory().ReportSunGain(amount, xp > chest.ChestXPThreshold(), source);
    }
}

} // namespace

DESCRIBE(LevelCompleteOperationBase) {
    FIELDS(result, stats, eventScores, attemptCount, xpGained);
}

void LevelCompleteOperationBase::Record(LevelCompletionResult outcome, PlayerStatistics* statistics,
                                        const EventManagers& eventManagers) {
    result = outcome;
    // Without statistics the count is 0, the same as the field's default.
    attemptCount = statistics ? statistics->GetStatCount(PlayerStatistics::StatType::AttemptCount) : 0;
    for (const Ref<IEventManager>& manager : eventManagers) {
        // A manager with an empty event id has nothing to file its score under, so it is passed
        // over. The managers themselves must not be null.
        if (!manager->EventId().empty()) eventScores.Set(manager->EventId(), manager->CurrentEventScore());
    }
}

void LevelCompleteOperationBase::GrantXp(IPlayerDataProvider& player, int xp) {
    player.Inventory().AddItem(ItemType::Progress, ItemIds::PlayerXP, xp);
    // The report works back from the player's new total, so it must come after AddItem.
    ReportXpGain(player);
    player.RewardManager().GrantSunChestReward(xp);
}

// The cast gives null for an operation that is no level operation. Scores, attempts and experience
// are not compared, so two records that differ just in those are equal.
bool LevelCompleteOperationBase::IsEqualTo(const OperationBase& other) const {
    const auto* same = dynamic_cast<const LevelCompleteOperationBase*>(&other);
    return same && OperationBase::IsEqualTo(other) && result == same->result;
}

DESCRIBE(SagaLevelCompleteOperation) {
    FIELDS(level);
}

SagaLevelCompleteOperation::SagaLevelCompleteOperation(int levelIndex, int xp, LevelCompletionResult outcome,
                                                       PlayerStatistics* statistics, const EventManagers& eventManagers)
    : SagaLevelCompleteOperation() {
    // The default constructor has run by now and set the wire name, so only the data is left to
    // fill in.
    Record(outcome, statistics, eventManagers);
    level = levelIndex;
    xpGained = xp;
}

// The daily reward's bonus, which `xpGained` includes, only comes with the server's answer.
OperationResult SagaLevelCompleteOperation::Apply(IPlayerDataProvider& player) {
    // Apply runs again on later player states, and this keeps a win from being granted twice.
    // Winning level 12 at saga level 12 moves the player to 13; on that state 12 is below 13, and
    // nothing more is done.
    if (level < player.Inventory().GetSagaLevel()) return OperationResult::Succeed;

    player.Inventory().SetItemCount(ItemType::Progress, ItemIds::SagaLevel, level + 1);
    // Takes the chest manager's gain instead of `xpGained`. It is the same figure that
    // ReportXpGain subtracts, so the total before the gain comes out right.
    GrantXp(player, player.SunChestManager().LastXpGain());

    IRewardManager& rewards = player.RewardManager();
    const bool earnsAvatar = rewards.IsThereAvatarRewardForLevel(level);
    InventoryItemBundle* chest = nullptr;
    if (rewards.IsThereStarChestRewardForLevel(level))
        chest = rewards.GrantStarChestLevelCompleteReward(earnsAvatar, level);
    // Comes after the star chest because it is handed that chest's bundle, which is null when the
    // level has no star chest.
    if (earnsAvatar) rewards.UpdateAvatarLevelCompleteReward(chest, level);
    return OperationResult::Succeed;
}

bool SagaLevelCompleteOperation::IsEqualTo(const OperationBase& other) const {
    const auto* same = dynamic_cast<const SagaLevelCompleteOperation*>(&other);
    return same && Super::IsEqualTo(other) && level == same->level;
}

DESCRIBE(EndGameLevelOperation) {
    FIELDS(eventId, levelIndex, score);
}

EndGameLevelOperation::EndGameLevelOperation(IEndGameEventManager& manager, int xp, LevelCompletionResult outcome,
                                             PlayerStatistics* statistics, const EventManagers& eventManagers)
    : EndGameLevelOperation() {
    Record(outcome, statistics, eventManagers);
    const auto event = manager.GetParticipatingEvent();
    // Record has already run, so the outcome and the scores are kept. `eventId` stays empty and
    // `xpGained` 0, with which Apply skips its event check and grants 0.
    if (!event) {
        Log::Warning("[EndGameLevelOperation] Level complete but player not participating in an event");
        return;
    }
    xpGained = xp;
    eventId = event->EventId;
    levelIndex = manager.LevelCount();
    score = manager.CurrentEventScore();
}

// Leaves `eventId` empty on purpose of the check in Apply, which then grants the experience
// whatever event the player is in.
EndGameLevelOperation::EndGameLevelOperation(int xp, LevelCompletionResult outcome, PlayerStatistics* statistics,
                                             const EventManagers& eventManagers)
    : EndGameLevelOperation() {
    Record(outcome, statistics, eventManagers);
    xpGained = xp;
}

OperationResult EndGameLevelOperation::Apply(IPlayerDataProvider& player) {
    if (!eventId.empty()) {
        const auto event = player.EndGameEventManager().GetParticipatingEvent();
        // The player may have left the event or joined another since the level was recorded.
        // Failing before GrantXp leaves the player unchanged.
        if (!event || event->EventId != eventId) return OperationResult::Fail;
    }

    GrantXp(player, xpGained);
    return OperationResult::Succeed;
}

bool EndGameLevelOperation::IsEqualTo(const OperationBase& other) const {
    const auto* same = dynamic_cast<const EndGameLevelOperation*>(&other);
    return same && Super::IsEqualTo(other) && eventId == same->eventId && levelIndex == same->levelIndex &&
           score == same->score;
}

DESCRIBE(SLTLevelOperation) {
    FIELDS(eventId, level);
}

SLTLevelOperation::SLTLevelOperation(int xp, const std::string& id, ISLTEventManager& manager,
                                     LevelCompletionResult outcome, PlayerStatistics* statistics,
                                     const EventManagers& eventManagers)
    : SLTLevelOperation() {
    Record(outcome, statistics, eventManagers);
    // For an unknown event just the part from Record is kept; `eventId` stays empty, and `level`
    // and `xpGained` stay 0.
    if (!manager.GetEvent(id)) return;
    xpGained = xp;
    eventId = id;
    // The manager's number is one higher than the stored level: 5 is kept as 4.
    level = manager.SltLevelNumber() - 1;
}

OperationResult SLTLevelOperation::Apply(IPlayerDataProvider& player) {
    // Unlike in EndGameLevelOperation, an empty id gets no exemption: the lookup is made for
    // whatever id was recorded.
    if (!player.SltManager().GetEvent(eventId)) return OperationResult::Fail;

    GrantXp(player, xpGained);
    return OperationResult::Succeed;
}

bool SLTLevelOperation::IsEqualTo(const OperationBase& other) const {
    const auto* same = dynamic_cast<const SLTLevelOperation*>(&other);
    return same && Super::IsEqualTo(other) && eventId == same->eventId && level == same->level;
}

} // namespace ClientOperations
