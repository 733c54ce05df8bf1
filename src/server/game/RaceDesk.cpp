/*
 * Runs races back to back without storing them: the clock gives the round, and the round gives the
 * event's id, start and end. Only the player's progress is stored, in the player's record by event
 * id. Join creates it, OnLevelWon moves it on, ConcludeTier places the player and grants the
 * reward, and StartTier opens the next race, in that order for each tier. The steps look an event
 * up through Find, which hands out a copy, so they write their changes to the record's own entry.
 */
#include "server/game/RaceDesk.h"

#include <algorithm>

#include "config/items/InventoryItems.h"
#include "config/items/ItemIds.h"
#include "core/util/random/GameRandom.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"
#include "meta/events/race/RaceSimulation.h"
#include "server/game/PlayerRecord.h"

namespace Server {
namespace {

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr int OpponentsInARace = 4;
constexpr int RewardedPlaces = 3;

std::int64_t SeedOf(const std::string& text) {
    // Twelve hex digits are 48 bits, so the number fits a signed 64-bit integer and is never
    // negative. A zero is replaced by 1, so that the seed is never zero.
    const std::int64_t seed = std::stoll(Crypto::Sha256Hex(text).substr(0, 12), nullptr, 16);
    return seed == 0 ? 1 : seed;
}

std::vector<InventoryItemStacked> ItemsOf(const std::vector<RaceEventReward>& rewards) {
    std::vector<InventoryItemStacked> items;
    for (const RaceEventReward& reward : rewards) {
        // A chest's extra bird is a pre-level booster, which the game's own table of ids leaves out.
        items.emplace_back(InventoryUtils::TypeOfItemId(reward.Id).value_or(ItemType::Currency), reward.Amount,
                           reward.Id);
    }
    return items;
}

} // namespace

// The period is at least one day, which keeps RoundAt from dividing by zero. The default of 3 days
// makes it 259,200,000 milliseconds.
RaceDesk::RaceDesk(const Json& document)
    : m_period(std::max(document["everyDays"].IntOr(3), 1) * MillisecondsPerDay),
      m_idPrefix(document["idPrefix"].StringOr("race")),
      m_unlimitedLivesMinutes(document["unlimitedLivesMinutes"].IntOr(0)) {
    m_template.Type = EventType::RACE_EVENT;
    m_template.RequiredSagaLevel = document["requiredSagaLevel"].IntOr(1);
    m_template.AverageAttemptTimeSec = document["averageAttemptTimeSec"].IntOr(0);
    m_template.DowntimeSec = document["downtimeSec"].IntOr(0);
    m_template.TotalNumberOfLevels = std::max(document["totalNumberOfLevels"].IntOr(1), 1);
    // With no tiers the races are switched off: ListFor then lists nothing, and so Join, StartTier
    // and ConcludeTier refuse every id.
    if (!document["tiers"].IsNull()) m_template.Tiers = FromJson<std::vector<RaceEventTier>>(document["tiers"]);
    // Each opponent is written as a pair, a text and then a whole number.
    for (const Json& opponent : document["opponents"].Items()) {
        m_opponents.push_back({opponent[0].AsString(), opponent[1].AsInt()});
    }
}

// With a period of 3 days, round 2 runs from 518,400,000 up to, but not including, 777,600,000,
// where round 3 begins. A change of the period or the prefix changes the ids, and progress stored
// under the old ones is no longer found.
RaceEventResponse RaceDesk::EventOfRound(std::int64_t round) const {
    RaceEventResponse evt = m_template;
    // A tier's bundle is named by the race's id, "_" and the tier.
    evt.EventId = Format("{0}{1}", m_idPrefix, round);
    evt.Start = round * m_period;
    evt.End = evt.Start + m_period;
    return evt;
}

std::vector<std::shared_ptr<RaceEventResponse>> RaceDesk::ListFor(const PlayerRecord& player, std::int64_t now) const {
    std::vector<std::shared_ptr<RaceEventResponse>> events;
    if (m_template.Tiers.empty()) return events;
    const std::int64_t round = RoundAt(now);
    // The round before stays listed for those who joined it, so that a tier still open when the
    // event ended can be concluded and its reward had.
    for (const std::int64_t shown : {round - 1, round}) {
        RaceEventResponse evt = EventOfRound(shown);
        const RaceEventProgress* progress = player.races.Find(evt.EventId);
        if (shown < round && !progress) continue;
        // The progress is copied, so a change to the listed event does not reach the player's
        // record.
        if (progress) evt.Progress = std::make_shared<RaceEventProgress>(*progress);
        events.push_back(std::make_shared<RaceEventResponse>(std::move(evt)));
    }
    return events;
}

// While no race runs, nothing is listed, and the progress of the races waits for them to run again.
void RaceDesk::Tidy(PlayerRecord& player, std::int64_t now) const {
    if (m_template.Tiers.empty()) return;
    const std::int64_t round = RoundAt(now);
    const std::string listed[] = {EventOfRound(round - 1).EventId, EventOfRound(round).EventId};
    player.races.RemoveIf([&listed](const auto& entry) { return std::ranges::count(listed, entry.first) == 0; });
}

// Searching the listed races alone keeps out ids of older or coming rounds, and of the last round
// if the player never joined it.
std::optional<RaceEventResponse> RaceDesk::Find(const PlayerRecord& player, const std::string& eventId,
                                                std::int64_t now) const {
    for (const auto& evt : ListFor(player, now)) {
        if (evt->EventId == eventId) return *evt;
    }
    return std::nullopt;
}

std::vector<RaceEventMember> RaceDesk::DrawOpponents(const PlayerRecord& player, const std::string& eventId,
                                                     int tier) const {
    std::vector<RaceEventMember> pool = m_opponents;
    std::vector<RaceEventMember> drawn;
    // The seed rests on the player's tag, the event and the tier, so a tier raced again meets the
    // same opponents while the configured list stays the same.
    GameRandom random(SeedOf(Format("{0}/{1}/{2}", player.tag, eventId, tier)));
    // Each pick leaves the pool, so no entry is drawn twice; a list shorter than four gives a
    // smaller field.
    while (static_cast<int>(drawn.size()) < OpponentsInARace && !pool.empty()) {
        const auto pick = pool.begin() + random.NextInt(static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

std::string RaceDesk::Join(PlayerRecord& player, const std::string& eventId, std::int64_t now) const {
    const std::optional<RaceEventResponse> evt = Find(player, eventId, now);
    // Find can also return the round before, which is over, so the time is checked here as well.
    if (!evt || !(evt->Start <= now && now < evt->End)) return "No such race is running";
    if (evt->Progress) return "The race has been joined";
    if (player.economy.inventory.SagaLevel() < evt->RequiredSagaLevel) return "The race needs a later level";

    RaceEventProgress progress;
    progress.Type = EnumName(EventType::RACE_EVENT);
    progress.EventId = eventId;
    // No level is won yet: the first win brings this to 0, so the levels won are always one more
    // than the index.
    progress.LevelIndex = -1;
    progress.TierStartedOn = now;
    progress.LastProcessedTierIndex = -1;
    // Tier 0 is a real tier, so "none yet" has to be -1. With 0, StartTier would take the first
    // tier for rewarded and skip it after a lost race.
    progress.LastRewardedTierIndex = -1;
    progress.Members = DrawOpponents(player, eventId, 0);
    player.races.Set(eventId, progress);
    if (m_unlimitedLivesMinutes > 0) {
        player.AddUniqueBundle(BundleSourceType::RaceEventStart, eventId,
                               {{ItemType::Timed, m_unlimitedLivesMinutes, ItemIds::TimedUnlimitedLives}});
    }
    return {};
}

std::string RaceDesk::StartTier(PlayerRecord& player, const std::string& eventId, std::int64_t now) const {
    const std::optional<RaceEventResponse> evt = Find(player, eventId, now);
    if (!evt || !evt->Progress) return "The race has not been joined";
    if (!(evt->Start <= now && now < evt->End)) return "The race is over";
    // The event holds only a copy of the progress; this is the entry that is kept.
    RaceEventProgress& progress = player.races.At(eventId);
    if (!progress.TierConcluded) return "The tier is still raced";
    const int tiers = static_cast<int>(evt->Tiers.size());
    if (progress.TierIndex >= tiers) return "Every tier has been raced";

    // A place on the podium goes up a tier; any other races the same one again.
    if (progress.LastRewardedTierIndex == progress.TierIndex) ++progress.TierIndex;
    // The last tier has just been passed: with three tiers the index goes from 2 to 3. The step
    // succeeds but starts no race, and the tier stays marked as concluded, so a further call is
    // refused above.
    if (progress.TierIndex >= tiers) return {};
    progress.LevelIndex = -1;
    progress.LastLevelCompletionTime = 0;
    progress.TierStartedOn = now;
    progress.TierConcluded = false;
    progress.Placement = 0;
    progress.Members = DrawOpponents(player, eventId, progress.TierIndex);
    return {};
}

std::string RaceDesk::ConcludeTier(PlayerRecord& player, const std::string& eventId, std::int64_t now) const {
    const std::optional<RaceEventResponse> evt = Find(player, eventId, now);
    if (!evt || !evt->Progress) return "The race has not been joined";
    RaceEventProgress& progress = player.races.At(eventId);
    if (progress.TierConcluded) return "The tier has been concluded";
    // A tier can be concluded once its race has ended, or once the whole event has, even if the
    // race was still undecided.
    if (!RaceSimulation::HasCurrentRaceEnded(*evt, now) && now < evt->End) return "The tier is still raced";

    const int placement = RaceSimulation::CalculatePlacement(*evt, now);
    progress.Placement = placement;
    progress.TierConcluded = true;
    progress.LastProcessedTierIndex = progress.TierIndex;
    // The index is in range while the tiers stay the same, since StartTier leaves the tier
    // concluded when it passes the last one, and that is refused above.
    const auto& configs = evt->Tiers[progress.TierIndex].PlacementConfigs;
    // Places count from 1, so place 2 takes the entry at index 1. A third place where only two are
    // configured brings nothing and counts as unrewarded, so StartTier repeats the tier. A
    // rewarded tier is left behind, which keeps the bundle's id, such as "race7_0", from being
    // granted twice.
    if (placement <= RewardedPlaces && placement <= static_cast<int>(configs.size())) {
        progress.LastRewardedTierIndex = progress.TierIndex;
        player.economy.inventory.AddBundle({.Id = Format("{0}_{1}", eventId, progress.TierIndex),
                                            .Source = BundleSourceType::RaceEventTier,
                                            .SourceData = Format("{0}", placement),
                                            .Items = ItemsOf(configs[placement - 1].Rewards)});
    }
    return {};
}

void RaceDesk::OnLevelWon(PlayerRecord& player, std::int64_t now) const {
    for (const auto& evt : ListFor(player, now)) {
        // The last round and the present one are judged separately, so one win can count in both
        // if both races still run.
        if (!evt->Progress || evt->Progress->TierConcluded || !RaceSimulation::IsRaceOngoing(*evt, now)) continue;
        RaceEventProgress& progress = player.races.At(evt->EventId);
        ++progress.LevelIndex;
        progress.LastLevelCompletionTime = now;
    }
}

} // namespace Server
