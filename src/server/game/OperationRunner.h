#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/PlayerStateRecords.h"
#include "backend/responses/SeasonalOfferEvent.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace Server {

struct GameConfig;
class LiveEvents;
struct PlayerRecord;
class RaceDesk;
class TeamVsTeamRounds;

// Repeats a batch of client operations on a player's record, by the rules that the game has already applied.
class OperationRunner {
public:
    OperationRunner(PlayerRecord& player, const GameConfig& config, std::vector<SeasonalOfferEvent> seasonalOffers,
                    const LiveEvents& liveEvents, std::int64_t now);

    // In the order of their ids, skipping those received before of the device that numbered them (or, for those of an
    // older game, of any other that named none). A refused operation changes nothing, and the rest go on; the first
    // refusal is returned.
    std::optional<OperationError> Run(const Json& operations, const std::string& device = {});
    // The highest id received of the devices that numbered the operations, and of the one that sends them: what the
    // sender has had confirmed, and what it numbers on from.
    int LastOperationIdFor(const Json& operations, const std::string& device) const;
    static std::string DeviceOf(const Json& operation, const std::string& sender);
    // The saga's levels, by their difficulties. Without them the saga has no last level, and any of its levels may
    // be of the hardest.
    OperationRunner& WithSaga(const std::vector<LevelDifficultyTag>& levels) {
        m_saga = &levels;
        return *this;
    }
    // The difficulties of the saga's levels that the challenge may draw, by the challenge's own difficulty of a level.
    // Without them a level of the challenge may be of the hardest.
    OperationRunner& WithChallengePools(const std::vector<std::vector<LevelDifficultyTag>>& pools) {
        m_challengePools = &pools;
        return *this;
    }
    // The least time in which a level can be played: the levels of the events are won no faster, by the server's
    // clock. Without it they may be won at any pace.
    OperationRunner& WithShortestLevel(std::int64_t milliseconds) {
        m_shortestLevel = milliseconds;
        return *this;
    }
    // Without it the race's operations are refused.
    OperationRunner& WithRaces(const RaceDesk& races) {
        m_races = &races;
        return *this;
    }
    // Without it the team-vs-team event's operations are refused, and levels count no tokens for it.
    // Uses up an ad of the placement that the player has watched; without it, no video brings a reward.
    OperationRunner& WithWatchedAds(std::function<bool(const std::string& placement)> spendWatchedAd) {
        m_spendWatchedAd = std::move(spendWatchedAd);
        return *this;
    }
    // Uses up a paid purchase of the product on a seasonal offer's tier; without it, no paid tier is bought.
    OperationRunner& WithPurchases(std::function<bool(const std::string& product)> spendPurchaseOnTier) {
        m_spendPurchaseOnTier = std::move(spendPurchaseOnTier);
        return *this;
    }
    // The bytes that the player's user values may hold in all, past the few that every player may keep. Without it they
    // are bounded only by their count and length.
    OperationRunner& WithUserValueRoom(std::int64_t bytes) {
        m_userValueRoom = bytes;
        return *this;
    }
    // The bytes of keys and values.
    static std::int64_t BytesOf(const OrderedMap<std::string, std::string>& userValues);
    // What each player's user values may hold whatever the others' do: the game's own few facts and a full block list.
    static constexpr std::int64_t UserValueBytesAlwaysKept = 8 << 10;
    OperationRunner& WithTeamVsTeam(const TeamVsTeamRounds& rounds) {
        m_teamVsTeam = &rounds;
        return *this;
    }
    // The reports of other players that the batch made, for the server to keep.
    const std::vector<Json>& Reports() const { return m_reports; }

private:
    class Checkpoint;
    // A bundle that the operation under way has claimed, and where it stood.
    struct ClaimedBundle {
        std::size_t index;
        InventoryItemBundle bundle;
    };

    void Apply(const Json& operation);
    void Deposit(const Json& operation);
    void Withdraw(const Json& operation);
    void Purchase(const Json& operation);
    void Refund(const Json& operation);
    void ClaimBundle(const Json& operation);
    void SetUserValues(const Json& operation);
    void DeleteUserValues(const Json& operation);
    void CompleteSagaLevel(const Json& operation);
    void CompleteEventLevel(const Json& operation, std::optional<LevelDifficultyTag> difficulty);
    void CompleteEndGameLevel(const Json& operation);
    void JoinSltEvent(const Json& operation);
    void CompleteSltLevel(const Json& operation);
    void GrantVideoReward(const Json& operation);
    void GrantOneTimeReward(const Json& operation);
    void ClaimBrew(const Json& operation);
    void ConsumeInboxMessage(const Json& operation);
    void ClaimFreeProduct(const Json& operation);
    void RecordSeasonalTier(const Json& operation);
    void JoinEndGameEvent(const Json& operation);
    void CompleteEvents(const Json& operation);
    void PurchaseEventReward(const Json& operation);
    void JoinRace(const Json& operation);
    void StartRaceTier(const Json& operation);
    void ConcludeRaceTier(const Json& operation);
    using RaceStep = std::string (RaceDesk::*)(PlayerRecord&, const std::string&, std::int64_t) const;
    void RunRaceStep(RaceStep step, const Json& operation);
    void JoinTeamVsTeam(const Json& operation);
    void SetTeam(const Json& operation);
    void ConcludeTeamRound(const Json& operation);
    void TallyTeamTokens(const Json& operation);
    void ReportPlayer(const Json& operation);

    void GrantUnlockedPowerUps(int wonLevel);
    void SpendPaidCoinsFirst(int spent);
    // Refuses more than the won level gives: of that difficulty, when it is known.
    int XpOf(const Json& operation, std::optional<LevelDifficultyTag> difficulty = std::nullopt) const;
    int MostXpOf(std::optional<LevelDifficultyTag> difficulty) const;
    // Refuses an event's level won sooner after the last than a level can be played.
    void PaceEventLevel();
    std::int64_t TimeOf(const Json& operation) const;

    PlayerRecord& m_player;
    const GameConfig& m_config;
    std::vector<SeasonalOfferEvent> m_seasonalOffers;
    std::vector<Json> m_reports;
    const LiveEvents& m_liveEvents;
    std::int64_t m_now;
    const std::vector<LevelDifficultyTag>* m_saga = nullptr;
    const std::vector<std::vector<LevelDifficultyTag>>* m_challengePools = nullptr;
    std::int64_t m_shortestLevel = 0;
    const RaceDesk* m_races = nullptr;
    const TeamVsTeamRounds* m_teamVsTeam = nullptr;
    std::function<bool(const std::string& placement)> m_spendWatchedAd;
    std::function<bool(const std::string& product)> m_spendPurchaseOnTier;
    std::optional<ClaimedBundle> m_claimed;
    // The user values as they stood before the operation under way changed them.
    std::optional<OrderedMap<std::string, std::string>> m_userValuesBefore;
    std::optional<std::int64_t> m_userValueRoom;
};

} // namespace Server
