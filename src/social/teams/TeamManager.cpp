/*
 * Keeps the player's own team in m_team and moves it round one loop: a request goes out through
 * TeamRequest, the callback wrapped by Applying stores the team from the answer, and Announce
 * tells the listeners. The save file and the teams pushed by the server end in Announce as well,
 * so its time stamp also decides when Refresh may next ask the server. Init has to come before the
 * requests, because it builds the request object and the chat block handler. Saving runs from a
 * hook on the preferences that Init adds and Reset removes.
 */
#include "social/teams/TeamManager.h"

#include "backend/profile/UserData.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "social/chat/ChatBlockHandler.h"
#include "social/teams/TeamErrorPopup.h"
#include "ui/localization/Localizer.h"

DESCRIBE(TeamManager) {
    FIELDS(ClosedTeamType, OpenTeamType, MinimumRefreshInterval);
    INJECTS(m_userPrefs, m_userData, m_playerProfile, m_serverRequestHandler);
    STATE(m_team);
}

void TeamManager::Init(InitCallback onInitDone) {
    if (m_isInit) return;
    // Both helpers are built before the saved team is loaded, since loading announces it and a
    // listener may ask for the chat block handler at once.
    m_chatBlockHandler = std::make_unique<::ChatBlockHandler>(*this, *m_userData, *m_userPrefs);
    m_teamRequest = std::make_unique<TeamRequest>(*m_serverRequestHandler);
    m_isInit = true;
    if (!m_userPrefs->HasString(TeamIgnoreSavedKey)) LoadSavedTeam();
    m_userPrefs->OnBeforeSave.Add(this, &TeamManager::SaveTeam);
    onInitDone(GetTypeInfo());
}

void TeamManager::Reset() {
    m_userPrefs->OnBeforeSave.Remove(this, &TeamManager::SaveTeam);
    // Disposed but not freed: ChatBlockHandler() dereferences this pointer, so the object stays
    // until the next Init replaces it. The check covers a Reset with no Init before it.
    if (m_chatBlockHandler) m_chatBlockHandler->Dispose();
    m_isInit = false;
}

void TeamManager::LoadSavedTeam() {
    m_team.reset();
    if (m_userPrefs->HasString(TeamDataKey)) {
        // There are two layers of optional here: the outer is empty when the saved text yields no
        // value, the inner when the game was saved without a team. Either way m_team stays empty.
        if (auto saved = m_userPrefs->Deserialize<std::optional<Teams::Team>>("TeamManager", TeamDataKey)) {
            m_team = std::move(*saved);
            // The token is only good for the run in which the server gave it.
            if (m_team) m_team->chatToken.clear();
        }
    }
    Announce();
}

// The chat token stays out of the save file, which the game logs send as it is.
void TeamManager::SaveTeam() {
    // Clears the token on a copy, because the running team still needs it for ReportMemberMessage.
    // Without a team an empty value is written, which replaces a team saved earlier.
    std::optional<Teams::Team> saved = m_team;
    if (saved) saved->chatToken.clear();
    m_userPrefs->SetString(TeamDataKey, ToJsonText(saved));
}

void TeamManager::Announce() {
    // Each announcement counts as a refresh, even that of a saved team, so a Refresh straight
    // after it is answered from m_team.
    m_lastRefreshTime = Time::RealNow();
    EnsureLetters();
    OnTeamUpdated();
}

// Team mates may be called, and call their team, in letters that the language being shown needs nowhere else.
void TeamManager::EnsureLetters() const {
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    if (!localizer || !m_team) return;
    std::string words = m_team->name + " " + m_team->description;
    for (const Member& member : m_team->members)
        words += " " + member.name;
    localizer->EnsureFontAtlas(words).Subscribe(Owner::Run(), [](bool) {});
}

// Stricter than OwnTeam() having a value: the team must also have a tag and list the player. Code
// that gets true here may dereference both OwnTeam() and LocalPlayer().
bool TeamManager::HasTeam() const {
    return m_team && !m_team->tag.empty() && m_team->LocalPlayer();
}

std::optional<std::string> TeamManager::OwnTag() const {
    const Member* player = m_team ? m_team->LocalPlayer() : nullptr;
    return player ? std::optional(player->playerTag) : std::nullopt;
}

std::tuple<bool, std::string, int> TeamManager::FindPlayerDetails(const std::string& tag) const {
    if (!HasTeam()) return {false, {}, 0};
    const Member* member = m_team->FindMember(tag);
    if (!member) return {false, {}, 0};
    // Both pointers lead into the same member list, so equal addresses mean the player's own
    // entry. For that one the profile supplies the name and avatar, not the team record.
    if (member == m_team->LocalPlayer())
        return {true, m_playerProfile->GetPlayerName(), m_playerProfile->GetPlayerAvatar()};
    return {true, member->name, member->avatar};
}

void TeamManager::SetServerTeamData(std::optional<Teams::Team> team) {
    // With the test key set m_team is left alone, but the announcement below still goes out and
    // moves the refresh time on.
    if (!m_userPrefs->HasString(TeamIgnoreServerKey)) {
        m_team = std::move(team);
        // A record that no longer lists the player, as after a kick, is some other team's.
        ValidateOwnTeam();
    }
    Announce();
}

void TeamManager::ValidateOwnTeam() {
    if (m_team && !m_team->LocalPlayer()) m_team.reset();
}

// The mock serves all later requests, until an Init that follows a Reset builds the ordinary
// request object again.
void TeamManager::UseMockRequestHandler() {
    m_teamRequest = std::make_unique<TeamRequestMock>(*m_serverRequestHandler, m_team);
}

// The empty team is static so that the returned reference stays valid after the call.
const Teams::Team& TeamManager::TeamOrEmpty() const {
    static const Teams::Team none;
    return m_team ? *m_team : none;
}

// Wraps a caller's callback so that the answer first updates the own team. Success stores the team
// under each rule; Member also stores it on SendLivesFailed, while TeamWithErrors shows a popup
// for a failure. Any other failure leaves m_team as it was and reaches only the callback.
TeamManager::ResponseCallback TeamManager::Applying(Rule rule, ResponseCallback callback) {
    return {this, [this, rule, callback](Response response) {
                const bool takesTeam = response.Success() || (rule == Rule::Member &&
                                                              response.result == TeamRequest::Status::SendLivesFailed);
                if (takesTeam) {
                    // Copied, not moved, because the callback below receives the same response
                    // with its team. Validation comes before Announce so that listeners don't see
                    // a team that lacks the player.
                    m_team = response.team;
                    ValidateOwnTeam();
                    Announce();
                } else if (rule == Rule::TeamWithErrors) {
                    TeamErrorPopup::ShowError(response);
                }
                // Runs last, on success and failure alike, so the caller already finds the new own
                // team in place.
                callback(std::move(response));
            }};
}

void TeamManager::RecommendTeam(TeamsCallback callback) {
    m_teamRequest->Recommend({this, [callback](TeamRequest::SearchResponse answer) { callback(answer.teams); }});
}

void TeamManager::SearchTeam(const std::string& keyword, const std::optional<TeamRequest::SearchParameters>& parameters,
                             TeamsCallback callback) {
    m_teamRequest->Search(keyword, parameters,
                          {this, [callback](TeamRequest::SearchResponse answer) { callback(answer.teams); }});
}

void TeamManager::Refresh(ResponseCallback callback) {
    // With the interval at 2, a call 1.5 seconds after the last announcement gets the present team
    // at once, and one after 3 seconds goes to the server. The starting time of -1e9 lets the
    // first call through. A failed refresh announces nothing, so the next call may ask again.
    if (Time::RealNow() - m_lastRefreshTime <= MinimumRefreshInterval) {
        callback(Response{.result = TeamRequest::Status::Success, .team = m_team});
        return;
    }
    m_teamRequest->Refresh(TeamOrEmpty(), Applying(Rule::Team, callback));
}

void TeamManager::CreateTeam(const Teams::Team& team, ResponseCallback callback) {
    m_teamRequest->Create(team, Applying(Rule::TeamWithErrors, callback));
}

void TeamManager::UpdateTeam(const Teams::Team& team, ResponseCallback callback) {
    m_teamRequest->Update(team, Applying(Rule::TeamWithErrors, callback));
}

// Takes a team other than the own one, so it needs no m_team. If a successful answer holds a team
// that does not list the player, m_team ends up empty, though the callback still sees that team in
// the response.
void TeamManager::JoinTeam(const Teams::Team& team, ResponseCallback callback) {
    m_teamRequest->Join(team, Applying(Rule::TeamWithErrors, callback));
}

// A successful answer that carries no team is what empties m_team here, through Applying.
void TeamManager::LeaveTeam(ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->Leave(*m_team, Applying(Rule::TeamWithErrors, callback));
}

void TeamManager::RequestLives(ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->RequestLives(*m_team, Applying(Rule::TeamWithErrors, callback));
}

// This and the other requests about single members use Rule::Member: a failure shows no popup, so
// the callback is the only one to hear of it.
void TeamManager::KickMember(const Member& member, ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->Kick(*m_team, member.playerTag, Applying(Rule::Member, callback));
}

void TeamManager::PromoteMember(const Member& member, ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->Promote(*m_team, member.playerTag, Applying(Rule::Member, callback));
}

void TeamManager::AcceptMember(const std::string& playerTag, ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->AcceptJoin(*m_team, playerTag, Applying(Rule::Member, callback));
}

void TeamManager::RejectMember(const std::string& playerTag, ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->RejectJoin(*m_team, playerTag, Applying(Rule::Member, callback));
}

void TeamManager::SendLives(const std::string& lifeRequestId, ResponseCallback callback) {
    if (!m_team) return callback(Response{});
    m_teamRequest->SendLives(*m_team, lifeRequestId, Applying(Rule::Member, callback));
}

// Bypasses Applying, since a report's answer carries no team to store. The message is identified
// by the team's chat token together with the message id.
void TeamManager::ReportMemberMessage(const std::string& /*targetTag*/, std::int64_t messageId,
                                      ReportMessageRequest::Topic topic, ReportMessageRequest::ReportType reportType,
                                      Delegate<void(bool)> callback) {
    if (!m_team) return callback(false);
    const ReportMessageRequest report{
        .type = reportType, .topic = topic, .chatToken = m_team->chatToken, .messageId = messageId};
    m_teamRequest->ReportMessage(ToJsonText(report), {this, [callback](TeamRequest::ReportResponse answer) {
                                                          callback(answer.status == TeamRequest::Status::Success);
                                                      }});
}
