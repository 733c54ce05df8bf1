/*
 * Holds two lists of player tags and answers from memory whether a member is blocked or may be
 * reported. The blocked list is stored as JSON in the user data together with a team id, the
 * reports as JSON in the user preferences. A user data update reloads the blocked list, and the
 * next team update compares its team id with the own team. Blocking and unblocking save at once,
 * while old reports are dropped whenever a report is asked about or added.
 */
#include "social/chat/ChatBlockHandler.h"

#include <algorithm>
#include <utility>

#include "backend/profile/UserData.h"
#include "backend/save/UserPrefs.h"
#include "engine/base/DateTime.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "social/teams/TeamManager.h"

DESCRIBE(ChatBlockHandler::BlockedUsers) {
    FIELDS(TeamId, Users);
}

DESCRIBE(ChatBlockHandler::ReportedUser) {
    FIELDS(Tag, Day);
}

DESCRIBE(ChatBlockHandler::ReportedUsers) {
    FIELDS(Users);
}

DESCRIBE(ChatBlockHandler) {}

ChatBlockHandler::ChatBlockHandler(TeamManager& teamManager, UserData& userData, UserPrefs& userPrefs)
    : m_teamManager(&teamManager), m_userData(&userData), m_userPrefs(&userPrefs) {
    // User data that is already there is read here, because the handler for updates is added only
    // further down.
    if (m_userData->IsInit()) OnUserDataUpdated();
    m_reported =
        m_userPrefs->Deserialize<ReportedUsers>("ChatBlockHandler", ReportedUsersKey).value_or(ReportedUsers{});
    m_userData->OnUserDataUpdated.Add(this, &ChatBlockHandler::OnUserDataUpdated);
    m_teamManager->OnTeamUpdated.Add(this, &ChatBlockHandler::OnTeamUpdated);
}

void ChatBlockHandler::Dispose() {
    m_userData->OnUserDataUpdated.Remove(this, &ChatBlockHandler::OnUserDataUpdated);
    m_teamManager->OnTeamUpdated.Remove(this, &ChatBlockHandler::OnTeamUpdated);
}

void ChatBlockHandler::OnUserDataUpdated() {
    m_blocked = {};
    if (const std::optional<std::string> stored = m_userData->GetString(BlockedKey); stored && !stored->empty()) {
        m_blocked = TryFromJsonText<BlockedUsers>(*stored).value_or(BlockedUsers{});
    }
    // A player state hands out the user data before its team: the list is held against the team that comes with it.
    m_teamPending = true;
}

void ChatBlockHandler::OnTeamUpdated() {
    // Only the first team update after a load does the check: the exchange clears the flag in the
    // same step, so later updates return here.
    if (!std::exchange(m_teamPending, false)) return;
    const auto& team = m_teamManager->OwnTeam();
    // HasTeam is tested first, so the team is read only when there is one.
    if (!m_teamManager->HasTeam() || m_blocked.TeamId != team->teamId) ResetStoredList();
}

bool ChatBlockHandler::IsBlocked(const std::string& playerTag) const {
    return std::ranges::find(m_blocked.Users, playerTag) != m_blocked.Users.end();
}

bool ChatBlockHandler::IsBlocked(const Member& member) const {
    return IsBlocked(member.playerTag);
}

void ChatBlockHandler::BlockMember(const Member& member) {
    // The list is stored under a team id, so nothing can be blocked without a team. The second
    // test keeps a tag from being listed twice.
    if (!m_teamManager->HasTeam() || IsBlocked(member)) return;
    m_blocked.TeamId = m_teamManager->OwnTeam()->teamId;
    m_blocked.Users.push_back(member.playerTag);
    SaveBlocked();
}

void ChatBlockHandler::UnBlockMember(const Member& member) {
    if (!IsBlocked(member)) return;
    std::erase(m_blocked.Users, member.playerTag);
    SaveBlocked();
}

void ChatBlockHandler::SaveBlocked() {
    // Unblocking the last member leaves no users, which resets the stored value instead of writing
    // an empty list.
    if (!m_blocked.TeamId.empty() && !m_blocked.Users.empty()) {
        m_userData->Set(BlockedKey, ToJsonText(m_blocked));
    } else {
        ResetStoredList();
    }
}

void ChatBlockHandler::ResetStoredList() {
    if (m_userData->HasKey(BlockedKey)) m_userData->Set(BlockedKey, std::string());
}

// Not const: entries of another day are dropped first, and the preferences are written only if
// that removed something.
bool ChatBlockHandler::IsReportAllowed(const std::string& tag) {
    if (RemoveExpiredReports()) SaveReported();
    return std::ranges::none_of(m_reported.Users, [&tag](const ReportedUser& user) { return user.Tag == tag; });
}

void ChatBlockHandler::SetReported(const std::string& tag) {
    RemoveExpiredReports();
    m_reported.Users.push_back({tag, Today()});
    RemoveExpiredReports();
    SaveReported();
}

void ChatBlockHandler::SaveReported() {
    m_userPrefs->SetString(ReportedUsersKey, ToJsonText(m_reported));
}

bool ChatBlockHandler::RemoveExpiredReports() {
    const int today = Today();
    return std::erase_if(m_reported.Users, [today](const ReportedUser& user) { return user.Day != today; }) > 0;
}

int ChatBlockHandler::Today() {
    constexpr std::int64_t MillisecondsPerMinute = 60'000;
    // The offset is added before the day is taken, so the day changes at local midnight: 23:30 UTC
    // on the 4th with an offset of 120 minutes gives 5.
    const std::int64_t local =
        Time::UtcMilliseconds() + Device::Current().Profile().utcOffsetMinutes * MillisecondsPerMinute;
    return DateTime::FromUnixMilliseconds(local).Day();
}
