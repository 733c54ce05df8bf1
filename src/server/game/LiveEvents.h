#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/SinglePlayerEventResponse.h"
#include "config/items/InventoryItems.h"
#include "config/parameters/EventConfigs.h"
#include "engine/base/Json.h"

struct PlayerStateResponse;

namespace Server {

struct PlayerRecord;

// The live events of the build's "liveEvents.json": the bonfire, the shop and the end-game challenge. Each kind comes
// round again and again, as a new event every period, so that the local server has one running whatever the date;
// the one before stays listed for its period too, so that a player who comes back late is still given its rewards.
//
// The groups of the leaderboards are the player and invented players, whose scores grow steadily over the event to an
// end that the event's id decides.
class LiveEvents {
public:
    explicit LiveEvents(const Json& document);

    // The events as the player sees them at that time, with their progress and leaderboards.
    void AddTo(PlayerStateResponse& state, const PlayerRecord& player, std::int64_t now) const;
    // Forgets the progress of events that are no longer listed.
    void Tidy(PlayerRecord& player, std::int64_t now) const;

    // Each gives the reason for a refusal, having changed nothing.
    // The tokens that a won level brought, by event id: the bonfire's total, the shop's gain. A level holds as many as
    // the game's distribution of tokens can give it, and no more; and none of an event that the saga level at which it
    // was played does not yet take part in.
    std::optional<std::string> RecordLevel(PlayerRecord& player, const Json& eventScores,
                                           const std::optional<CollectionEventConfig>& distribution, int playedAtLevel,
                                           std::int64_t now) const;
    // Only the challenge's level that the player was given, the one after those won, as the game counts it: once.
    std::optional<std::string> RecordEndGameLevel(PlayerRecord& player, const std::string& eventId, int levelNumber,
                                                  std::int64_t now) const;
    // A challenge's level won after the challenge ended, which earns no point: only one who has finished the saga
    // plays them.
    std::optional<std::string> RecordEndGameLevelAfterItsEnd(const PlayerRecord& player) const;
    // The difficulty of the challenge's level to be won next, by which the game draws it from the saga's levels; none
    // when the event names none.
    std::optional<int> NextEndGameDifficulty(const PlayerRecord& player, const std::string& eventId) const;
    std::optional<std::string> JoinEndGame(PlayerRecord& player, std::int64_t now) const;
    // Grants what the player's ended events have earned, once.
    void Complete(PlayerRecord& player, std::int64_t now) const;
    std::optional<std::string> Purchase(PlayerRecord& player, const std::string& eventId, int rewardIndex,
                                        std::int64_t now) const;

    // Of the kind whose ids begin so; none while none runs.
    std::optional<std::string> RunningEventId(const std::string& idPrefix, std::int64_t now) const;

    // The most tokens of one event that a level can hold. The game draws a level's tokens from the distribution, more
    // of them when both the bonfire and the kiosk want some, deals them evenly between the two, and then adds the
    // bonfire's extra tokens for a player far down its board.
    int MostTokensInALevel(const std::optional<CollectionEventConfig>& distribution) const;

private:
    struct Schedule {
        std::string idPrefix;
        std::int64_t period = 0;
        std::int64_t length = 0;
        std::int64_t offset = 0;

        bool Enabled() const { return period > 0; }
        // The rounds that are listed: the one before, the one that runs and the one after.
        std::vector<std::int64_t> ListedRounds(std::int64_t now) const;
        std::int64_t StartOf(std::int64_t round) const { return round * period + offset; }
        std::string IdOf(std::int64_t round) const;
        // -1 for an id of another kind.
        std::int64_t RoundOf(const std::string& eventId) const;
        // The same, but -1 also for a round that is not listed now.
        std::int64_t ListedRoundOf(const std::string& eventId, std::int64_t now) const;
    };
    struct Group {
        int bots = 0;
        int bestScore = 0;
        std::vector<std::string> nicks;
    };
    enum class Kind { Bonfire, Shop, EndGame };

    template <class T>
    void Fill(T& event, const Schedule& schedule, std::int64_t round) const;
    std::shared_ptr<EventLeaderboardResponse> BoardOf(const std::string& eventId, std::int64_t start, std::int64_t end,
                                                      const PlayerRecord& player, int score, std::int64_t now) const;
    std::optional<Kind> KindOf(const std::string& eventId, std::int64_t now) const;
    bool IsRunning(const Schedule& schedule, const std::string& eventId, std::int64_t now) const;
    bool HasEnded(const Schedule& schedule, const std::string& eventId, std::int64_t now) const;
    void CompleteLeague(PlayerRecord& player, const Schedule& schedule, const LeagueEventResponse& prototype,
                        BundleSourceType source, BundleSourceType cooperativeSource, std::int64_t now) const;

    Schedule m_bonfire;
    CollectionEventResponse m_bonfirePrototype;
    // The most that the game's bonfire spawner adds to a level's tokens.
    int m_bonfireExtraTokens = 0;
    Schedule m_shop;
    SinglePlayerEventResponse m_shopPrototype;
    std::vector<InventoryItemStacked> m_shopGift;
    Schedule m_endGame;
    EndGameEventResponse m_endGamePrototype;
    Group m_group;
};

} // namespace Server
