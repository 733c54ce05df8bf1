/*
 * Works out a repeating two-sided contest from the clock and the player's record, filling both
 * groups with bots drawn from hashes, so no schedule or opponent has to be stored. Join opens an
 * entry in the record, SetTeam picks the side for a later round, and Tally adds the tokens won to
 * the current round. Conclude replays the rounds that have ended and puts the rewards into the
 * inventory; Settle does so for events that are over. EventsFor and Describe build the player's
 * view from the same draws that decide the winner. Rounds count from 1 while the vectors count
 * from 0, and a side of 0 means that none was taken.
 */
#include "server/game/TeamVsTeamRounds.h"

#include <algorithm>

#include "config/items/ItemIds.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "meta/events/teamvsteam/TugOfWarScoreMapper.h"
#include "server/Host.h"
#include "server/game/PlayerRecord.h"

// The vectors teams and scores hold one slot per round, round 1 at index 0. The last total that
// Tally took in is kept in reported, and concludedRounds is the highest round that Conclude is
// done with.
DESCRIBE(Server::TeamVsTeamEntry) {
    FIELDS(eventId, teams, scores, reported, teamSelectedOn, concludedRounds);
}

namespace Server {
namespace {

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t MillisecondsPerMinute = 60 * 1000;
constexpr int TeamA = 1;
constexpr int TeamB = 2;
// Badges that every player has from the start.
constexpr int FirstBotBadge = 1;
constexpr int BotBadges = 6;

// A number drawn from the words, the same on every run.
std::uint32_t Draw(const std::string& words) {
    const std::string hash = Crypto::Sha256Hex(words);
    // Eight hex digits are 32 bits, so the number fits the return type whole.
    return static_cast<std::uint32_t>(std::stoul(hash.substr(0, 8), nullptr, 16));
}

// The pointer leads into the player's own vector, so adding or erasing entries invalidates it.
// Null when the player has no entry for the event.
TeamVsTeamEntry* EntryOf(PlayerRecord& player, const std::string& eventId) {
    const auto found = std::ranges::find(player.teamVsTeam, eventId, &TeamVsTeamEntry::eventId);
    return found != player.teamVsTeam.end() ? &*found : nullptr;
}

const TeamVsTeamEntry* EntryOf(const PlayerRecord& player, const std::string& eventId) {
    // The cast picks the other overload; without it this one would call itself forever. The result
    // is handed back as const, so nothing can be changed through it.
    return EntryOf(const_cast<PlayerRecord&>(player), eventId);
}

// A round outside the vector reads as 0, which callers take as no side or no tokens.
int At(const std::vector<int>& values, int round) {
    return round >= 1 && round <= static_cast<int>(values.size()) ? values[round - 1] : 0;
}

// The side of the latest round that has one.
int LatestTeam(const TeamVsTeamEntry& entry, int upToRound) {
    // With sides 1, 0, 2, 0 and upToRound 2, round 2 is empty and round 1 gives side 1; the later
    // side 2 is not looked at.
    for (int round = std::min(upToRound, static_cast<int>(entry.teams.size())); round >= 1; --round) {
        if (entry.teams[round - 1] != 0) return entry.teams[round - 1];
    }
    return 0;
}

std::string SourceData(const std::string& eventId) {
    return ToJsonText(EventRewardSourceData{.EventId = eventId, .EventType = "TeamVsTeam"});
}

} // namespace

TeamVsTeamRounds::TeamVsTeamRounds(const Json& document) {
    if (document.IsNull() || document["event"].IsNull()) return;
    m_template = FromJson<TeamVsTeamEventResponse>(document["event"]);
    m_template.Type = EventType::TEAM_VS_TEAM;
    m_idPrefix = document["idPrefix"].StringOr("tvt");
    // Unlike the settings below it, the period has no fallback here. A value of 7 gives
    // 604,800,000 ms.
    m_period = document.At("everyDays").AsInt() * MillisecondsPerDay;
    m_groupSize = std::clamp(document["groupSize"].IntOr(5), 1, 20);
    // Zero is allowed and makes every bot score 0, because the draw is then taken modulo 1.
    m_botTokensPerRound = std::max(document["botTokensPerRound"].IntOr(12), 0);
    for (const Json& name : document["botNames"].Items()) {
        m_botNames.push_back(name.AsString());
    }
    // Group takes a remainder by the size of this list, so it must not stay empty.
    if (m_botNames.empty()) m_botNames.push_back("Rook");
    for (const Json& team : document["completionItems"].Items()) {
        m_completionItems.push_back(FromJson<std::vector<InventoryItemStacked>>(team));
    }
    // Rebuilt from the completion items, so that the rewards shown are the very ones that Conclude
    // hands out, whatever the event in the document listed.
    m_template.CompletionRewards.clear();
    for (std::size_t index = 0; index < m_completionItems.size(); ++index) {
        auto& reward = m_template.CompletionRewards.emplace_back();
        // The first list belongs to side 1, matching the team - 1 lookup in Conclude.
        reward.Team = static_cast<int>(index) + 1;
        for (const InventoryItemStacked& item : m_completionItems[index]) {
            reward.Rewards.push_back({item.itemID, item.count});
        }
    }
}

std::int64_t TeamVsTeamRounds::RoundLength() const {
    return static_cast<std::int64_t>(m_template.DailyRewardTimerMinutes) * MillisecondsPerMinute;
}

int TeamVsTeamRounds::Rounds() const {
    return static_cast<int>(m_template.DailyRewards.size());
}

// With rounds of one day, a time two and a half days after the start gives 2 + 1 = round 3. Times
// before the start count as round 1 and times after the last round as the last one, so a caller
// that needs to know whether the event runs must check Start and End itself.
int TeamVsTeamRounds::RoundAt(const TeamVsTeamEventResponse& event, std::int64_t time) const {
    const std::int64_t length = RoundLength();
    if (length <= 0) return 1;
    return static_cast<int>(std::clamp<std::int64_t>((time - event.Start) / length + 1, 1, Rounds()));
}

TeamVsTeamRounds::Schedule TeamVsTeamRounds::EventAt(std::int64_t index) const {
    Schedule schedule{m_template, static_cast<int>(index)};
    schedule.event.EventId = Format("{0}{1}", m_idPrefix, index);
    // Events lie end to end on the clock from time 0, and the End of one is the Start of the next,
    // so End itself no longer belongs to the event.
    schedule.event.Start = index * m_period;
    schedule.event.End = schedule.event.Start + m_period;
    return schedule;
}

// Turns an id back into its event, or gives null for an id that EventAt would not write.
std::unique_ptr<TeamVsTeamRounds::Schedule> TeamVsTeamRounds::Find(const std::string& eventId) const {
    if (m_period <= 0 || !eventId.starts_with(m_idPrefix)) return nullptr;
    const std::string number = eventId.substr(m_idPrefix.size());
    // At most nine digits keep the index within an int, to which EventAt narrows it, and the digit
    // check keeps stoll from throwing.
    if (number.empty() || number.size() > 9 ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        return nullptr;
    }
    // Only the id as the server writes it: "tvt07" would be a second event of the same week.
    auto schedule = std::make_unique<Schedule>(EventAt(std::stoll(number)));
    // The move is needed because a conditional expression would otherwise copy the pointer, which
    // a unique_ptr does not allow.
    return schedule->event.EventId == eventId ? std::move(schedule) : nullptr;
}

// Makes up one side of the rope as it stands at the given time. The same event, tag, round and
// side draw the same bots on each call, which lets WinnerOf replay a round long after it was
// shown. With own set, the player comes first and bots fill the rest.
std::vector<TeamVsTeamMember> TeamVsTeamRounds::Group(const PlayerRecord& player, const TeamVsTeamEventResponse& event,
                                                      int round, bool own, std::int64_t now) const {
    const std::int64_t roundStart = event.Start + (round - 1) * RoundLength();
    // The share of the round that has passed, from 0 before it starts to 1 once it is over; the
    // bots' scores grow with it.
    const double elapsed =
        RoundLength() > 0
            ? std::clamp(static_cast<double>(now - roundStart) / static_cast<double>(RoundLength()), 0.0, 1.0)
            : 1.0;
    std::vector<TeamVsTeamMember> group;
    if (own) {
        const TeamVsTeamEntry* entry = EntryOf(player, event.EventId);
        group.push_back({{player.tag, player.nick, player.avatar}, entry ? At(entry->scores, round) : 0});
    }
    const std::string seed = Format("{0}/{1}/{2}/{3}", event.EventId, player.tag, round, own ? "own" : "other");
    // The round's names are dealt in turn from a place of its own in the list, the other side's after this side's, so
    // that no name stands twice on the rope while the list holds enough.
    const std::size_t firstName = Draw(Format("{0}/{1}/{2}", event.EventId, player.tag, round)) % m_botNames.size() +
                                  (own ? 0 : static_cast<std::size_t>(m_groupSize));
    while (static_cast<int>(group.size()) < m_groupSize) {
        const std::string who = Format("{0}/{1}", seed, group.size());
        const std::uint32_t draw = Draw(who);
        // The bot's score at the round's end, from 0 up to and including the setting: 12 means a
        // remainder by 13.
        const int best = static_cast<int>(draw % static_cast<std::uint32_t>(m_botTokensPerRound + 1));
        TeamVsTeamMember bot;
        bot.Tag = "R" + Crypto::Sha256Hex(who).substr(0, 9);
        bot.Nick = m_botNames[(firstName + group.size()) % m_botNames.size()];
        // Uses the upper half of the draw, so that the badge does not simply follow the score.
        bot.Avatar = FirstBotBadge + static_cast<int>((draw >> 16) % BotBadges);
        // Rounded down: a bot with a best of 9 stands at 4 halfway through.
        bot.Score = static_cast<int>(best * elapsed);
        group.push_back(bot);
    }
    return group;
}

int TeamVsTeamRounds::Total(const std::vector<TeamVsTeamMember>& group) {
    int total = 0;
    for (const TeamVsTeamMember& member : group) {
        total += member.Score;
    }
    return total;
}

// Higher values favour side A, so its total must come first. The result lies between 0 and the
// event's cap, or 1 if the cap is lower.
int TeamVsTeamRounds::Rope(const TeamVsTeamEventResponse& event, int round, int teamA, int teamB) const {
    const int score = TugOfWarScoreMapper(event, round).CalculateTugOfWarValue(teamA, teamB);
    // The mapper works on its own scale; the event's cap may be another.
    const int cap = std::max(event.TugOfWarCap, 1);
    return std::clamp(score * cap / TugOfWarScoreMapper::Scale, 0, cap);
}

// Expects a round in which the player took a side; Conclude checks that first.
int TeamVsTeamRounds::WinnerOf(const PlayerRecord& player, const TeamVsTeamEventResponse& event,
                               const TeamVsTeamEntry& entry, int round) const {
    const int team = At(entry.teams, round);
    // At the round's very end the bots have their full scores, so the outcome does not depend on
    // how late the round is concluded.
    const std::int64_t end = event.Start + round * RoundLength();
    const int own = Total(Group(player, event, round, true, end));
    const int other = Total(Group(player, event, round, false, end));
    const int rope = team == TeamA ? Rope(event, round, own, other) : Rope(event, round, other, own);
    // The exact middle goes to side B: with a cap of 100, 51 is a win for A and 50 for B.
    return rope > std::max(event.TugOfWarCap, 1) / 2 ? TeamA : TeamB;
}

std::shared_ptr<TeamVsTeamEventResponse> TeamVsTeamRounds::Describe(const PlayerRecord& player,
                                                                    const Schedule& schedule, std::int64_t now) const {
    auto event = std::make_shared<TeamVsTeamEventResponse>(schedule.event);
    const TeamVsTeamEntry* entry = EntryOf(player, event->EventId);
    // Without a side in any round the event goes out without Progress.
    if (!entry || LatestTeam(*entry, Rounds()) == 0) return event;

    // An event that is over is shown as of its last millisecond, which keeps it in its final
    // round.
    const std::int64_t scoreTime = std::min(now, event->End - 1);
    const int round = RoundAt(*event, scoreTime);
    // A player who has not yet picked a side this round is shown on the one last taken.
    const int team = LatestTeam(*entry, round);
    auto& progress = event->Progress = std::make_shared<TeamVsTeamEventProgress>();
    progress->Team = team;
    progress->ScoreTime = scoreTime;
    progress->TeamSelectedOn = entry->teamSelectedOn;
    progress->Members = Group(player, *event, round, true, scoreTime);
    progress->Opponents = Group(player, *event, round, false, scoreTime);
    progress->GroupId = static_cast<int>(Draw(Format("{0}/{1}/group", event->EventId, player.tag)) % 100000);
    progress->OpponentGroupId = static_cast<int>(Draw(Format("{0}/{1}/rival", event->EventId, player.tag)) % 100000);
    const int own = Total(progress->Members);
    const int other = Total(progress->Opponents);
    // The groups are known as own and other; here they are put in the fixed order of A and B that
    // Rope expects.
    progress->TeamAScore = team == TeamA ? own : other;
    progress->TeamBScore = team == TeamA ? other : own;
    progress->NumTeamAPlayers = m_groupSize;
    progress->NumTeamBPlayers = m_groupSize;
    progress->TugOfWarScore = Rope(*event, round, progress->TeamAScore, progress->TeamBScore);
    progress->Score = At(entry->scores, round);
    progress->LastProcessedRound = entry->concludedRounds;

    // Every answer of every player: the crowd's share for each side, and the groups' own tokens on top.
    progress->TeamScores = std::make_shared<TeamVsTeamScores>();
    for (int each = 1; each <= round; ++each) {
        // The words hold no player tag, so every player sees the same crowd for a round.
        const std::uint32_t crowd = Draw(Format("{0}/crowd/{1}", event->EventId, each));
        const double elapsed = each < round
                                   ? 1.0
                                   : static_cast<double>(scoreTime - (event->Start + (each - 1) * RoundLength())) /
                                         static_cast<double>(std::max<std::int64_t>(RoundLength(), 1));
        // A full round brings 200 to 999. A remainder of 300 makes 500 at the end and 250 halfway
        // through; earlier rounds count in full.
        const int teamA = static_cast<int>((200 + crowd % 800) * std::clamp(elapsed, 0.0, 1.0));
        const int teamB = static_cast<int>((200 + (crowd >> 12) % 800) * std::clamp(elapsed, 0.0, 1.0));
        progress->TeamScores->TeamAScores.push_back(teamA);
        progress->TeamScores->TeamBScores.push_back(teamB);
    }
    return event;
}

std::vector<std::shared_ptr<TeamVsTeamEventResponse>> TeamVsTeamRounds::EventsFor(const PlayerRecord& player,
                                                                                  std::int64_t now) const {
    std::vector<std::shared_ptr<TeamVsTeamEventResponse>> events;
    // Before one whole period has passed there is no earlier event, and the index below would go
    // negative.
    if (m_period <= 0 || now < m_period) return events;
    // With a period of 7 days, day 17 falls into event 2, which runs from day 14 to day 21.
    const std::int64_t index = now / m_period;

    // The last one stays while its rewards wait to be claimed.
    const Schedule last = EventAt(index - 1);
    const bool rewardsWait = std::ranges::any_of(player.economy.inventory.bundles, [&last](const auto& bundle) {
        // The underscore keeps "tvt1" from matching the bundles of "tvt12".
        return bundle.Id.starts_with(last.event.EventId + "_");
    });
    if (rewardsWait && EntryOf(player, last.event.EventId)) events.push_back(Describe(player, last, now));
    events.push_back(Describe(player, EventAt(index), now));
    return events;
}

// Returns nothing on success and the reason as text on refusal. Joining an event again only picks
// a side for the current round.
std::optional<std::string> TeamVsTeamRounds::Join(PlayerRecord& player, const std::string& eventId, int team,
                                                  std::int64_t now) const {
    const auto schedule = Find(eventId);
    if (!schedule) return "No such event";
    const TeamVsTeamEventResponse& event = schedule->event;
    if (team != TeamA && team != TeamB) return "No such side";
    // New players are turned away during the cool-down before the end, while SetTeam still accepts
    // those who joined earlier.
    if (now < event.Start || now >= event.End - event.CoolDownMinutes * MillisecondsPerMinute) return "Not open";
    if (player.economy.inventory.SagaLevel() < event.RequiredSagaLevel) return "The event needs a later level";
    if (EntryOf(player, eventId)) return SetTeam(player, eventId, team, now);

    // Older events than the last are of no more use.
    std::erase_if(player.teamVsTeam, [&](const TeamVsTeamEntry& entry) {
        const auto other = Find(entry.eventId);
        // Joining event 12 drops event 10 but keeps 11, whose last rounds may still have to be
        // concluded. Entries whose id Find does not accept go as well.
        return !other || other->index < schedule->index - 1;
    });
    TeamVsTeamEntry& entry = player.teamVsTeam.emplace_back();
    entry.eventId = eventId;
    // SetTeam and Tally index these by round - 1 without a check, so both need a slot for every
    // round from the start.
    entry.teams.assign(static_cast<std::size_t>(Rounds()), 0);
    entry.scores.assign(static_cast<std::size_t>(Rounds()), 0);
    entry.teamSelectedOn = now;
    const int round = RoundAt(event, now);
    entry.teams[round - 1] = team;
    // Rounds before the join have nothing to conclude.
    entry.concludedRounds = round - 1;
    return std::nullopt;
}

// A side, once taken, holds for the rest of the round. Taking one dates the player's side to its round, which is how
// a game that has lost its own records learns the side that it plays for now. While an earlier round's reward is still
// owed the date stays where it was, so that such a game still reaches that round and claims it.
std::optional<std::string> TeamVsTeamRounds::SetTeam(PlayerRecord& player, const std::string& eventId, int team,
                                                     std::int64_t now) const {
    const auto schedule = Find(eventId);
    TeamVsTeamEntry* entry = EntryOf(player, eventId);
    if (!schedule || !entry) return "Not joined";
    if (team != TeamA && team != TeamB) return "No such side";
    if (now < schedule->event.Start || now >= schedule->event.End) return "Not running";
    const int round = RoundAt(schedule->event, now);
    // Asking again, even for the other side, counts as success and changes nothing.
    if (entry->teams[round - 1] != 0) return std::nullopt;
    entry->teams[round - 1] = team;
    if (!OwesEarlierReward(player, *entry, round)) entry->teamSelectedOn = now;
    return std::nullopt;
}

bool TeamVsTeamRounds::OwesEarlierReward(const PlayerRecord& player, const TeamVsTeamEntry& entry, int round) {
    // A round with a side that is not concluded yet may still pay.
    for (int earlier = entry.concludedRounds + 1; earlier < round; ++earlier) {
        // With one round concluded, a side in round 2 and now round 4, round 2 is still owed.
        if (At(entry.teams, earlier) != 0) return true;
    }
    // Rounds are paid only once over, so every round bundle of the event waiting is of an earlier one.
    return std::ranges::any_of(player.economy.inventory.bundles, [&entry](const auto& bundle) {
        // The completion bundle's id begins the same way, so the source has to be checked too.
        return bundle.Source == BundleSourceType::TeamVsTeamEvent && bundle.Id.starts_with(entry.eventId + "_");
    });
}

// Safe to repeat only because of concludedRounds and GrantOnce; does nothing for an event that the
// player has not joined.
void TeamVsTeamRounds::Conclude(PlayerRecord& player, const std::string& eventId, std::int64_t now) const {
    const auto schedule = Find(eventId);
    TeamVsTeamEntry* entry = schedule ? EntryOf(player, eventId) : nullptr;
    if (!entry) return;
    const TeamVsTeamEventResponse& event = schedule->event;
    const bool over = now >= event.End;
    // RoundAt stops at the last round, so after the end that round would be left out if it were
    // used here as well.
    const int ended = over ? Rounds() : RoundAt(event, now) - 1;

    for (int round = entry->concludedRounds + 1; round <= ended; ++round) {
        const int team = At(entry->teams, round);
        const std::string bundleId = Format("{0}_{1}", eventId, round);
        // GrantOnce comes last, so that it is asked only for a round that the player's side has
        // won.
        if (team != 0 && WinnerOf(player, event, *entry, round) == team && player.GrantOnce(bundleId)) {
            player.economy.inventory.AddBundle({.Id = bundleId,
                                                .Source = BundleSourceType::TeamVsTeamEvent,
                                                .SourceData = SourceData(eventId),
                                                .Items = event.DailyRewards[round - 1].Items});
        }
        // Moves on for lost and skipped rounds too, so that they are not looked at again.
        entry->concludedRounds = round;
    }
    // The completion reward follows the last side taken and does not ask whether any round was
    // won. A side without a list of items gets none.
    const int team = LatestTeam(*entry, Rounds());
    const std::string completionId = Format("{0}_completion", eventId);
    if (over && team >= 1 && team <= static_cast<int>(m_completionItems.size()) && player.GrantOnce(completionId)) {
        player.economy.inventory.AddBundle({.Id = completionId,
                                            .Source = BundleSourceType::TeamVsTeamEventCompletion,
                                            .SourceData = SourceData(eventId),
                                            .Items = m_completionItems[team - 1]});
    }
}

// Pays out events that ended while the player was away. The ids are gathered first, so Conclude
// does not change the record while its entries are being walked.
void TeamVsTeamRounds::Settle(PlayerRecord& player, std::int64_t now) const {
    std::vector<std::string> over;
    for (const TeamVsTeamEntry& entry : player.teamVsTeam) {
        const auto schedule = Find(entry.eventId);
        if (schedule && now >= schedule->event.End) over.push_back(entry.eventId);
    }
    for (const std::string& eventId : over) {
        Conclude(player, eventId, now);
    }
}

// The scores are running totals per event, so only the growth since the last report counts. Tokens
// go to the round at now, while the doubler is judged by the time of the win.
void TeamVsTeamRounds::Tally(PlayerRecord& player, const Json& eventScores, std::int64_t wonAt,
                             std::int64_t now) const {
    // A timed item's count is the second at which it ends.
    const bool doubled =
        player.economy.inventory.CountOf(ItemType::Timed, ItemIds::TimedTokenDoubler) > wonAt / MillisecondsPerSecond;
    for (const auto& [eventId, value] : eventScores.Members()) {
        const auto schedule = Find(eventId);
        TeamVsTeamEntry* entry = schedule ? EntryOf(player, eventId) : nullptr;
        if (!entry || now < schedule->event.Start || now >= schedule->event.End) continue;
        const int total = value.AsInt();
        // A report sent twice or arriving late adds nothing.
        if (total <= entry->reported) continue;
        const int round = RoundAt(schedule->event, now);
        // However many the client counts, one level brings one, and the doubler's two at most.
        if (entry->teams[round - 1] != 0)
            entry->scores[round - 1] += std::min(total - entry->reported, doubled ? MostTokensPerLevel : 1);
        // Takes over the full total even when fewer tokens were given or no side was taken, so the
        // rest is not paid out by a later report.
        entry->reported = total;
    }
}

} // namespace Server
