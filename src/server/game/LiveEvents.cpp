/*
 * Runs three repeating events from a schedule document, working out every round from the clock
 * instead of storing it. A round's number gives its id and its start, and hashes of the id give
 * the invented rivals, so the same question at the same time has the same answer. What changes is
 * the player's record: won levels add progress under the event id, purchases spend it, and
 * completion turns a final standing into bundles. An id that comes from outside is first matched
 * to a listed round, which keeps times in range and lets Tidy drop older progress.
 */
#include "server/game/LiveEvents.h"

#include <algorithm>

#include "backend/responses/EventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "server/game/PlayerRecord.h"

namespace Server {
namespace {

constexpr std::int64_t MillisecondsPerHour = 60 * 60 * 1000;
constexpr std::size_t TagLength = 10;
// The events that put tokens into levels: the bonfire and the kiosk.
constexpr int TokenEvents = 2;

// A number from 0 up to 1 that only the text decides.
double Draw(const std::string& text) {
    // Eight hex digits are 32 bits, and dividing by 2 to the 32nd keeps the result below 1:
    // "80000000" gives 0.5. Callers rely on never reaching 1 when they scale it to an index.
    const std::string hex = Crypto::Sha256Hex(text).substr(0, 8);
    return static_cast<double>(std::stoul(hex, nullptr, 16)) / 4294967296.0;
}

// A section without a record yields a default prototype, so a kind can be left unconfigured.
template <class T>
T ReadPrototype(const Json& section) {
    return section["record"].IsNull() ? T() : FromJson<T>(section["record"]);
}

} // namespace

LiveEvents::LiveEvents(const Json& document) {
    const auto schedule = [&document](std::string_view name) {
        const Json& section = document[name];
        // Without "everyHours" the period is 0, which disables the kind. Without "lastsHours" a
        // round fills its whole period; with 72 and 48 it runs for two days and leaves a day's gap
        // before the next.
        return Schedule{.idPrefix = section["idPrefix"].StringOr(std::string(name)),
                        .period = section["everyHours"].Int64Or(0) * MillisecondsPerHour,
                        .length = section["lastsHours"].Int64Or(section["everyHours"].Int64Or(0)) * MillisecondsPerHour,
                        .offset = section["offsetHours"].Int64Or(0) * MillisecondsPerHour +
                                  section["offsetSeconds"].Int64Or(0) * 1000};
    };
    m_bonfire = schedule("bonfire");
    m_bonfirePrototype = ReadPrototype<CollectionEventResponse>(document["bonfire"]);
    m_bonfireExtraTokens = std::max(document["bonfire"]["mostExtraTokens"].IntOr(0), 0);
    m_shop = schedule("shop");
    m_shopPrototype = ReadPrototype<SinglePlayerEventResponse>(document["shop"]);
    if (!document["shop"]["completionGift"].IsNull()) {
        m_shopGift = FromJson<std::vector<InventoryItemStacked>>(document["shop"]["completionGift"]);
    }
    m_endGame = schedule("endGame");
    m_endGamePrototype = ReadPrototype<EndGameEventResponse>(document["endGame"]);

    const Json& group = document["group"];
    m_group.bots = group["bots"].IntOr(0);
    m_group.bestScore = group["bestScore"].IntOr(0);
    for (const Json& nick : group["nicks"].Items()) {
        m_group.nicks.push_back(nick.AsString());
    }
}

// With a period of 100, an offset of 20 and a time of 350, the running round is 3 and rounds 2, 3
// and 4 are listed. The middle round may already be over when its length is shorter than the
// period. The check for a disabled kind also keeps the division from meeting a zero period.
std::vector<std::int64_t> LiveEvents::Schedule::ListedRounds(std::int64_t now) const {
    if (!Enabled()) return {};
    const std::int64_t running = (now - offset) / period;
    return {running - 1, running, running + 1};
}

std::string LiveEvents::Schedule::IdOf(std::int64_t round) const {
    return Format("{0}_{1}", idPrefix, round);
}

std::int64_t LiveEvents::Schedule::RoundOf(const std::string& eventId) const {
    const std::string prefix = idPrefix + "_";
    if (!Enabled() || !eventId.starts_with(prefix)) return -1;
    const std::string digits = eventId.substr(prefix.size());
    // At most twelve digits always fit the 64-bit number, so the conversion below cannot throw.
    // Allowing digits alone also rules out signs and spaces, which the conversion would otherwise
    // accept.
    if (digits.empty() || digits.size() > 12 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Only the id as the server writes it: "kiosk_07" would be a second event of the same round.
    const std::int64_t round = std::stoll(digits);
    return IdOf(round) == eventId ? round : -1;
}

// Only the rounds that are listed are played: the start of a round far off would not even fit into its milliseconds,
// and the one that it came to instead could fall on today.
std::int64_t LiveEvents::Schedule::ListedRoundOf(const std::string& eventId, std::int64_t now) const {
    const std::int64_t round = RoundOf(eventId);
    return round >= 0 && std::ranges::count(ListedRounds(now), round) > 0 ? round : -1;
}

// The start belongs to the round and the end does not: a round from 320 with length 50 runs at 320
// and at 369, and has ended at 370.
bool LiveEvents::IsRunning(const Schedule& schedule, const std::string& eventId, std::int64_t now) const {
    const std::int64_t round = schedule.ListedRoundOf(eventId, now);
    return round >= 0 && schedule.StartOf(round) <= now && now < schedule.StartOf(round) + schedule.length;
}

// Not the opposite of IsRunning: the coming round is listed but has neither begun nor ended, and
// an unlisted id fails both tests.
bool LiveEvents::HasEnded(const Schedule& schedule, const std::string& eventId, std::int64_t now) const {
    const std::int64_t round = schedule.ListedRoundOf(eventId, now);
    return round >= 0 && schedule.StartOf(round) + schedule.length <= now;
}

// Gives nothing for an ended, coming or unknown event, which lets RecordLevel pass over such ids.
auto LiveEvents::KindOf(const std::string& eventId, std::int64_t now) const -> std::optional<Kind> {
    if (IsRunning(m_bonfire, eventId, now)) return Kind::Bonfire;
    if (IsRunning(m_shop, eventId, now)) return Kind::Shop;
    if (IsRunning(m_endGame, eventId, now)) return Kind::EndGame;
    return std::nullopt;
}

// Replaces the identity and the times in a copy of the prototype; everything else, such as the
// rewards, is the same in each round.
template <class T>
void LiveEvents::Fill(T& event, const Schedule& schedule, std::int64_t round) const {
    event.EventId = schedule.IdOf(round);
    event.Start = schedule.StartOf(round);
    event.End = event.Start + schedule.length;
}

// The invented players end the event between a seventh of the best score and all of it; until then each is as far as
// the event is.
std::shared_ptr<EventLeaderboardResponse> LiveEvents::BoardOf(const std::string& eventId, std::int64_t start,
                                                              std::int64_t end, const PlayerRecord& player, int score,
                                                              std::int64_t now) const {
    auto board = std::make_shared<EventLeaderboardResponse>();
    // The share is 0 before the start and stays at 1 after the end, so a finished board no longer
    // moves and CompleteLeague can rebuild it later with the same rival scores.
    const double share = std::clamp(static_cast<double>(now - start) / static_cast<double>(end - start), 0.0, 1.0);
    // The event decides where in the list of nicks the rivals begin, and the index then walks on
    // and wraps round. Nicks repeat on a board only when there are more bots than nicks or the
    // list itself repeats one.
    const auto firstNick = static_cast<std::size_t>(Draw(eventId) * static_cast<double>(m_group.nicks.size()));
    for (int index = 0; index < m_group.bots; ++index) {
        // Each trait is drawn from the seed with its own suffix, so that avatar and score do not
        // follow one another. Changing a seed text would change the rivals of rounds already under
        // way.
        const std::string seed = Format("{0}/{1}", eventId, index);
        EventLeaderboardResponse::Player& bot = board->Players.emplace_back();
        bot.Tag = Strings::ToUpper(Crypto::Sha256Hex(seed).substr(0, TagLength));
        bot.Nick = m_group.nicks.empty() ? bot.Tag : m_group.nicks[(index + firstNick) % m_group.nicks.size()];
        bot.Avatar = 1 + static_cast<int>(Draw(seed + "/avatar") * 12);
        // With a best score of 700, a draw of 0 ends at 100 and a draw of 0.5 at 400; a quarter of
        // the way through the event the latter shows 100.
        const double finalScore = m_group.bestScore * (1.0 + 6.0 * Draw(seed + "/score")) / 7.0;
        bot.Score = static_cast<int>(finalScore * share);
    }
    EventLeaderboardResponse::Player& own = board->Players.emplace_back();
    own.Tag = player.tag;
    own.Nick = player.nick;
    own.Avatar = player.avatar;
    own.Score = score;
    // The player goes before those of an equal score.
    std::ranges::stable_sort(board->Players, [&player](const auto& first, const auto& second) {
        if (first.Score != second.Score) return first.Score > second.Score;
        return first.Tag == player.tag && second.Tag != player.tag;
    });
    board->Size = static_cast<int>(board->Players.size());
    // Lies between 1 and 1,000,000,000, so a group never has the id 0.
    board->GroupId = static_cast<std::int64_t>(Draw(eventId + "/group") * 1e9) + 1;
    return board;
}

// Reads progress through GetOr, so that looking at an event the player has not touched leaves no
// entry in the record. The coming round is included with its future start, and its rivals stand at
// 0.
void LiveEvents::AddTo(PlayerStateResponse& state, const PlayerRecord& player, std::int64_t now) const {
    const auto progressOf = [&player](const std::string& id) { return player.liveEvents.GetOr(id); };
    for (const std::int64_t round : m_bonfire.ListedRounds(now)) {
        auto event = std::make_shared<CollectionEventResponse>(m_bonfirePrototype);
        Fill(*event, m_bonfire, round);
        event->Progress.Score = progressOf(event->EventId).score;
        event->Leaderboard = BoardOf(event->EventId, event->Start, event->End, player, event->Progress.Score, now);
        state.CollectionEvent.push_back(std::move(event));
    }
    for (const std::int64_t round : m_shop.ListedRounds(now)) {
        auto event = std::make_shared<SinglePlayerEventResponse>(m_shopPrototype);
        Fill(*event, m_shop, round);
        const LiveEventProgress progress = progressOf(event->EventId);
        event->Progress = {progress.score, progress.rewardsPurchased};
        state.SinglePlayerEvents.push_back(std::move(event));
    }
    for (const std::int64_t round : m_endGame.ListedRounds(now)) {
        auto event = std::make_shared<EndGameEventResponse>(m_endGamePrototype);
        Fill(*event, m_endGame, round);
        const LiveEventProgress progress = progressOf(event->EventId);
        event->Progress = {progress.levelIndex, progress.score};
        event->Leaderboard = BoardOf(event->EventId, event->Start, event->End, player, progress.score, now);
        state.EndGameEvents.push_back(std::move(event));
    }
}

// Goes by the configured prefix, not by the kind's name. In the gap between a round's end and the
// next start there is no running event.
std::optional<std::string> LiveEvents::RunningEventId(const std::string& idPrefix, std::int64_t now) const {
    for (const Schedule* schedule : {&m_bonfire, &m_shop, &m_endGame}) {
        if (schedule->idPrefix != idPrefix) continue;
        for (const std::int64_t round : schedule->ListedRounds(now)) {
            if (IsRunning(*schedule, schedule->IdOf(round), now)) return schedule->IdOf(round);
        }
    }
    return std::nullopt;
}

// With round 7 current, progress for 6, 7 and 8 stays and that of 5 goes. Complete looks at the
// same listed rounds, so at the same time of day neither order of the two calls costs a player a
// reward.
void LiveEvents::Tidy(PlayerRecord& player, std::int64_t now) const {
    player.liveEvents.RemoveIf([&](const auto& entry) {
        for (const Schedule* schedule : {&m_bonfire, &m_shop, &m_endGame}) {
            if (schedule->ListedRoundOf(entry.first, now) >= 0) return false;
        }
        return true;
    });
}

// Without a distribution the answer is 0, and RecordLevel then accepts no gain at all.
int LiveEvents::MostTokensInALevel(const std::optional<CollectionEventConfig>& distribution) const {
    if (!distribution) return 0;
    int most = 0;
    // Tries one event and then two, since either case may allow the larger share.
    for (int events = 1; events <= TokenEvents; ++events) {
        // The multipliers count from the second event on. With minimums of 2 and 1 and maximums of
        // 6 and 3, one event draws from 2 up to 6 and two draw from 3 up to 9. The clamps keep the
        // range from going below 0 or turning upside down.
        const int least = std::max(distribution->minTokens + distribution->minMultiplier * (events - 1), 0);
        const int limit = std::max(least, distribution->maxTokens + distribution->maxMultiplier * (events - 1));
        // The limit itself is never drawn.
        int total = limit > least ? limit - 1 : least;
        if (events > 1) total += m_bonfireExtraTokens;
        most = std::max(most, (total + events - 1) / events);
    }
    return most;
}

// Only while an event runs.
std::optional<std::string> LiveEvents::RecordLevel(PlayerRecord& player, const Json& eventScores,
                                                   const std::optional<CollectionEventConfig>& distribution,
                                                   int playedAtLevel, std::int64_t now) const {
    const int most = MostTokensInALevel(distribution);
    for (const auto& [eventId, value] : eventScores.Members()) {
        const int reported = value.AsInt();
        // Checked before the kind is known, so a negative score is refused even for an event that
        // would be passed over.
        if (reported < 0) return "A score is out of range";
        const std::optional<Kind> kind = KindOf(eventId, now);
        // The game places no tokens of an event in the levels of a player below its level.
        if (kind == Kind::Bonfire && playedAtLevel < m_bonfirePrototype.RequiredSagaLevel) continue;
        if (kind == Kind::Shop && playedAtLevel < m_shopPrototype.RequiredSagaLevel) continue;
        if (kind == Kind::Bonfire) {
            LiveEventProgress& progress = player.liveEvents[eventId];
            // The bonfire reports a running total. With 10 recorded and at most 5 to a level, 15
            // is taken and 16 refused, while a late report of 8 leaves the 10 standing.
            if (reported > progress.score + most) return "A score is out of range";
            progress.score = std::max(progress.score, reported);
        } else if (kind == Kind::Shop) {
            if (reported > most) return "A score is out of range";
            // The shop's score is a purse that Purchase draws from, so the report is a gain to
            // add; a total could not be compared with what is left after spending.
            player.liveEvents[eventId].score += reported;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LiveEvents::RecordEndGameLevel(PlayerRecord& player, const std::string& eventId,
                                                          int levelNumber, std::int64_t now) const {
    if (!IsRunning(m_endGame, eventId, now)) return "The event is not running";
    // The saga level must be past the maximum, not at it: with a maximum of 46, the challenge
    // opens at 47.
    if (player.economy.inventory.SagaLevel() <= m_endGamePrototype.MaxSagaLevel) return "The saga is not finished";
    LiveEventProgress& progress = player.liveEvents[eventId];
    // The game counts the win before it tells of it.
    if (levelNumber != progress.levelIndex + 1) return "Not the challenge level given";
    // The two numbers serve different readers: the index chooses the next difficulty, the score
    // places the player on the board.
    ++progress.levelIndex;
    ++progress.score;
    return std::nullopt;
}

// Takes the record as const and asks for no event id, so a late win leaves the ended event's
// standing as it was.
std::optional<std::string> LiveEvents::RecordEndGameLevelAfterItsEnd(const PlayerRecord& player) const {
    if (player.economy.inventory.SagaLevel() <= m_endGamePrototype.MaxSagaLevel) return "The saga is not finished";
    return std::nullopt;
}

std::optional<int> LiveEvents::NextEndGameDifficulty(const PlayerRecord& player, const std::string& eventId) const {
    const std::vector<int>& difficulties = m_endGamePrototype.LevelDifficulty;
    if (difficulties.empty()) return std::nullopt;
    // The difficulties repeat in a circle: with three of them, a player with four wins gets the
    // second. The index is held at 0 or more before it becomes unsigned, where a negative one
    // would turn huge.
    const auto index = static_cast<std::size_t>(std::max(player.liveEvents.GetOr(eventId).levelIndex, 0));
    return difficulties[index % difficulties.size()];
}

std::optional<std::string> LiveEvents::JoinEndGame(PlayerRecord& player, std::int64_t now) const {
    for (const std::int64_t round : m_endGame.ListedRounds(now)) {
        if (IsRunning(m_endGame, m_endGame.IdOf(round), now)) {
            // Naming the key is enough to create an entry with no progress. Joining again finds
            // the existing entry and resets nothing.
            player.liveEvents[m_endGame.IdOf(round)];
            return std::nullopt;
        }
    }
    return "No event is running";
}

// The shop has no part here, because its rewards are bought through Purchase and do not depend on
// a standing.
void LiveEvents::Complete(PlayerRecord& player, std::int64_t now) const {
    CompleteLeague(player, m_bonfire, m_bonfirePrototype, BundleSourceType::BonfireEvent,
                   BundleSourceType::BonfireEventCoOp, now);
    CompleteLeague(player, m_endGame, m_endGamePrototype, BundleSourceType::EndGameEvent,
                   BundleSourceType::EndGameEventCoOp, now);
}

// By the standing at the end. A player who never scored in the challenge has nothing of it.
void LiveEvents::CompleteLeague(PlayerRecord& player, const Schedule& schedule, const LeagueEventResponse& prototype,
                                BundleSourceType source, BundleSourceType cooperativeSource, std::int64_t now) const {
    for (const std::int64_t round : schedule.ListedRounds(now)) {
        const std::string eventId = schedule.IdOf(round);
        if (!HasEnded(schedule, eventId, now)) continue;
        const int score = player.liveEvents.GetOr(eventId).score;
        if (source == BundleSourceType::EndGameEvent && score < 1) continue;
        // Asked after the other checks, so a round still running, or a challenge without a point,
        // does not touch the key that marks the rewards as granted.
        if (!player.GrantOnce(eventId + "/rewards")) continue;

        const std::int64_t start = schedule.StartOf(round);
        const auto board = BoardOf(eventId, start, start + schedule.length, player, score, now);
        const auto own = std::ranges::find(board->Players, player.tag, &PlayerBase::Tag);
        // Counts from 0, so the first reward in the list belongs to the first place. BoardOf
        // always puts the player on the board, so the search finds an entry.
        const int position = static_cast<int>(own - board->Players.begin());
        EventRewardSourceData data{eventId, ToText(board->GroupId), EnumName(prototype.Type), position};
        // Places beyond the end of the reward list earn nothing for the standing, but the shared
        // rewards below can still come.
        if (position < std::ssize(prototype.Rewards)) {
            player.economy.inventory.AddBundle({eventId, source, ToJsonText(data), {}, prototype.Rewards[position]});
        }

        int total = 0;
        for (const auto& member : board->Players) {
            total += member.Score;
        }
        std::vector<InventoryItemStacked> shared;
        for (const LeagueEventResponse::Reward& reward : prototype.CooperativeRewards) {
            // Every threshold reached pays, not just the highest: a total of 500 against 200, 400
            // and 900 brings the first two together in one bundle. A group without any score gets
            // nothing, even at a threshold of 0.
            if (total > 0 && total >= reward.Threshold)
                shared.insert(shared.end(), reward.Items.begin(), reward.Items.end());
        }
        if (!shared.empty()) {
            // The suffix keeps this bundle's id apart from that of the standing's bundle for the
            // same event.
            player.economy.inventory.AddBundle({eventId + "_co-op", cooperativeSource, ToJsonText(data), {}, shared});
        }
    }
}

// Also in the event that has just ended, whose shop stays open for its period.
std::optional<std::string> LiveEvents::Purchase(PlayerRecord& player, const std::string& eventId, int rewardIndex,
                                                std::int64_t now) const {
    // With round 7 running, the shops of 7 and 6 sell; 8 has not begun and 5 is no longer listed.
    if (!IsRunning(m_shop, eventId, now) && !HasEnded(m_shop, eventId, now)) return "No such event";
    // Must come before the reward is looked up, because the index arrives from the caller and is
    // used unchecked below.
    if (rewardIndex < 0 || rewardIndex >= std::ssize(m_shopPrototype.PricedRewards)) return "No such reward";
    LiveEventProgress& progress = player.liveEvents[eventId];
    if (std::ranges::count(progress.rewardsPurchased, rewardIndex) > 0) return "The reward has been bought";
    const SinglePlayerEventResponse::PricedReward& reward = m_shopPrototype.PricedRewards[rewardIndex];
    if (progress.score < reward.Price) return "Too few tokens";

    // Buying spends the tokens: 30 less a price of 12 leaves 18 for the other rewards.
    progress.score -= reward.Price;
    progress.rewardsPurchased.push_back(rewardIndex);
    const ShopEventRewardSourceData data{eventId, m_shopPrototype.EventType, rewardIndex};
    // The reward's index is part of the bundle id, so several purchases in one event stay
    // distinct, such as "kiosk_7_0" and "kiosk_7_2".
    player.economy.inventory.AddBundle({Format("{0}_{1}", eventId, rewardIndex),
                                        BundleSourceType::EventRewardPurchase,
                                        ToJsonText(data),
                                        {},
                                        reward.Items});
    // A reward can be bought once and its index is in range, so the sizes become equal exactly at
    // the purchase that empties the shop. The gift therefore comes once, under the bare event id.
    if (progress.rewardsPurchased.size() == m_shopPrototype.PricedRewards.size() && !m_shopGift.empty()) {
        player.economy.inventory.AddBundle({eventId, BundleSourceType::ShopEvent, ToJsonText(data), {}, m_shopGift});
    }
    return std::nullopt;
}

} // namespace Server
