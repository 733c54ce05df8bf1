/*
 * Turns the clock into numbered rounds of one event and keeps a player's progress through the
 * round that is running. Advance prepares the state: it creates player.slt, moves it on to the
 * running round and refills lives, and Join and CompleteLevel refuse while that state is absent.
 * From there each level goes through Join, which spends a life and sets sltLevelJoined, and then
 * CompleteLevel or LoseLevel, which clears it. The functions change only the record they are
 * given; saving it is left to the caller.
 */
#include "server/game/SltEvents.h"

#include <algorithm>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/reflect/Serialize.h"
#include "server/Host.h"
#include "server/game/GameConfig.h"
#include "server/game/PlayerRecord.h"

namespace Server::SltEvents {
namespace {

constexpr std::int64_t MillisecondsPerHour = 3600 * MillisecondsPerSecond;

std::int64_t PeriodOf(const Json& calendar) {
    // Missing, zero or negative hours count as one, so that the period can be divided by.
    return std::max<std::int64_t>(calendar["hours"].Int64Or(0), 1) * MillisecondsPerHour;
}

// Rounds are counted from the epoch: with 24 hours, round 20000 is "slt_20000" and starts at
// 1,728,000,000,000. A change of the hours therefore renumbers the rounds, and players meet the
// running one as a new event.
SinglePlayerEventResponse EventOfRound(const Json& calendar, std::int64_t round) {
    SinglePlayerEventResponse event;
    event.Type = ::EventType::SLT;
    event.EventType = "SLT";
    event.EventId = Format("slt_{0}", round);
    event.Start = round * PeriodOf(calendar);
    event.End = event.Start + PeriodOf(calendar);
    event.RequiredSagaLevel = calendar["requiredSagaLevel"].IntOr(0);
    return event;
}

std::optional<SinglePlayerEventResponse> Running(const Json& calendar, std::int64_t now) {
    if (calendar.IsNull()) return std::nullopt;
    return EventOfRound(calendar, now / PeriodOf(calendar));
}

std::vector<InventoryItemStacked> ItemsOf(const Json& list) {
    std::vector<InventoryItemStacked> items;
    for (const Json& item : list.Items()) {
        // An entry is written as type, id, amount, while the item takes the amount before the id.
        items.emplace_back(FromJson<ItemType>(item[std::size_t{0}]), item[std::size_t{2}].IntOr(0),
                           item[std::size_t{1}].StringOr(""));
    }
    return items;
}

// Without level configs the length is 0, and CompleteLevel then refuses every level.
int SetLength(const SLTEventConfig& tuning) {
    return tuning.levelConfigs.empty() ? 0 : static_cast<int>(tuning.levelConfigs[0].size());
}

void Refill(SltResponse& slt, const SLTEventConfig& tuning, std::int64_t now) {
    const std::int64_t period = std::max(tuning.lifeRefillSeconds, 1) * MillisecondsPerSecond;
    // Steps from the time a life was due, not from now, so a part of a period is not lost. With 3
    // of 6 lives, a period of 30 minutes and a life due 40 minutes ago, this gives two lives and
    // leaves the next due in 20.
    while (slt.Lives < tuning.maxLives && slt.NextLifeTimestamp > 0 && slt.NextLifeTimestamp <= now) {
        ++slt.Lives;
        slt.NextLifeTimestamp = slt.Lives < tuning.maxLives ? slt.NextLifeTimestamp + period : 0;
    }
}

} // namespace

std::vector<SinglePlayerEventResponse> Listed(const Json& calendar, std::int64_t now) {
    const std::optional<SinglePlayerEventResponse> running = Running(calendar, now);
    if (!running) return {};
    return {*running, EventOfRound(calendar, now / PeriodOf(calendar) + 1)};
}

void Advance(PlayerRecord& player, const GameConfig& config, std::int64_t now) {
    const std::optional<SinglePlayerEventResponse> running = Running(config.sltEvents, now);
    if (!config.slt || !running) return;

    if (!player.slt) player.slt = SltResponse{.Lives = config.slt->maxLives};
    SltResponse& slt = *player.slt;
    if (player.sltEventId != running->EventId) {
        player.sltEventId = running->EventId;
        player.sltLevelJoined = false;
        slt.LevelsCompleted = 0;
        // CompleteLevel grants the big chest on an exact match, so the count must return to 0
        // before it can be earned again.
        if (slt.TotalEventsCompleted >= config.slt->eventsCompletedForReward) slt.TotalEventsCompleted = 0;
        slt.Lives = std::max(slt.Lives, config.slt->maxLives);
        slt.NextLifeTimestamp = 0;
    }
    Refill(slt, *config.slt, now);
}

bool Join(PlayerRecord& player, const GameConfig& config, const std::string& eventId, std::int64_t now) {
    const std::optional<SinglePlayerEventResponse> running = Running(config.sltEvents, now);
    if (!config.slt || !player.slt || !running || running->EventId != eventId || player.slt->Lives < 1) return false;
    if (player.economy.inventory.SagaLevel() < running->RequiredSagaLevel) return false;
    if (player.slt->LastCompletedEventId == eventId) return false;

    --player.slt->Lives;
    player.sltLevelJoined = true;
    // A timer that is already running is left alone, or each join would put off the life that is
    // due.
    if (player.slt->NextLifeTimestamp == 0) {
        player.slt->NextLifeTimestamp = now + std::int64_t(config.slt->lifeRefillSeconds) * MillisecondsPerSecond;
    }
    return true;
}

bool CompleteLevel(PlayerRecord& player, const GameConfig& config, const std::string& eventId, int level) {
    if (!config.slt || !player.slt || player.sltEventId != eventId || !player.sltLevelJoined) return false;
    SltResponse& slt = *player.slt;
    const int length = SetLength(*config.slt);
    // Only the next level in order counts, so a win that is reported twice is refused the second
    // time.
    if (level != slt.LevelsCompleted || slt.LevelsCompleted >= length) return false;

    player.sltLevelJoined = false;
    if (++slt.LevelsCompleted < length) return true;
    ++slt.TotalEventsCompleted;
    slt.LastCompletedEventId = eventId;
    const std::string source = Format(R"({{"EventId":"{0}","EventType":"SLT"}})", eventId);
    player.AddUniqueBundle(BundleSourceType::SltEvent, source, ItemsOf(config.sltEvents["miniChest"]));
    if (slt.TotalEventsCompleted == config.slt->eventsCompletedForReward) {
        player.AddUniqueBundle(BundleSourceType::SltEventEpic, source, ItemsOf(config.sltEvents["bigChest"]));
    }
    return true;
}

void LoseLevel(PlayerRecord& player, const std::string& eventId) {
    if (player.sltEventId == eventId) player.sltLevelJoined = false;
}

} // namespace Server::SltEvents
