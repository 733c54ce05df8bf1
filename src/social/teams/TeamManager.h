#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/operations/IServerTeam.h"
#include "backend/responses/TeamRecords.h"
#include "core/services/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "social/teams/TeamRequest.h"

class ChatBlockHandler;
class IUserPrefs;
class ServerRequestHandler;
class UserData;
class UserPrefs;
namespace PaddockMeta {
class PlayerProfile;
}

// The player's own team, kept for the whole run, and the one way to every team request. The team comes from the save
// file at the start, from every state that the game server sends, and from each team request that succeeds; each
// change is announced by OnTeamUpdated.
class TeamManager : public Object, public IInitializable, public IServerTeam {
    DESCRIBED(TeamManager, Object)

public:
    static constexpr int MaxMemberCount = 50;
    static constexpr const char* TeamDataKey = "TeamData";
    // Any value under these keys, for testing, keeps the saved or the served team out.
    static constexpr const char* TeamIgnoreSavedKey = "TeamIgnoreSaved";
    static constexpr const char* TeamIgnoreServerKey = "TeamIgnoreServer";

    using Response = TeamRequest::Response;
    using TeamsCallback = Delegate<void(std::optional<std::vector<Teams::Team>>)>;
    using ResponseCallback = Delegate<void(Response)>;

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    const std::optional<Teams::Team>& OwnTeam() const { return m_team; }
    // Changes the own team in place, as the screens that edit it do; announces nothing.
    Teams::Team* EditableOwnTeam() { return m_team ? &*m_team : nullptr; }
    bool HasTeam() const;
    std::optional<std::string> OwnTag() const;
    // Whether a member of the own team has the tag, with the name and badge to show for them.
    std::tuple<bool, std::string, int> FindPlayerDetails(const std::string& tag) const;
    ::ChatBlockHandler& ChatBlockHandler() const { return *m_chatBlockHandler; }

    void SetServerTeamData(std::optional<Teams::Team> team) override;
    void ValidateOwnTeam();
    // The test team's mode of the chat screen: every request succeeds with the present team.
    void UseMockRequestHandler();

    // Those that act on the own team send nothing without one, and call back Failed (a report, false).
    void RecommendTeam(TeamsCallback callback);
    void SearchTeam(const std::string& keyword, const std::optional<TeamRequest::SearchParameters>& parameters,
                    TeamsCallback callback);
    // Asks the server only when the last change is older than the minimum refresh interval.
    void Refresh(ResponseCallback callback);
    void CreateTeam(const Teams::Team& team, ResponseCallback callback);
    void UpdateTeam(const Teams::Team& team, ResponseCallback callback);
    void JoinTeam(const Teams::Team& team, ResponseCallback callback);
    void LeaveTeam(ResponseCallback callback);
    void RequestLives(ResponseCallback callback);
    void KickMember(const Member& member, ResponseCallback callback);
    void PromoteMember(const Member& member, ResponseCallback callback);
    void AcceptMember(const std::string& playerTag, ResponseCallback callback);
    void RejectMember(const std::string& playerTag, ResponseCallback callback);
    void SendLives(const std::string& lifeRequestId, ResponseCallback callback);
    void ReportMemberMessage(const std::string& targetTag, std::int64_t messageId, ReportMessageRequest::Topic topic,
                             ReportMessageRequest::ReportType reportType, Delegate<void(bool)> callback);

    // After every change or reload of the own team.
    Signal<> OnTeamUpdated;

    // Text ids of the two kinds of team.
    std::string ClosedTeamType = "TEAMS/typeClosed";
    std::string OpenTeamType = "TEAMS/typeOpen";
    // In real seconds.
    float MinimumRefreshInterval = 2;

private:
    enum class Rule { Team, TeamWithErrors, Member };

    void LoadSavedTeam();
    void SaveTeam();
    void Announce();
    void EnsureLetters() const;
    ResponseCallback Applying(Rule rule, ResponseCallback callback);
    // An empty team for requests made while the player has none.
    const Teams::Team& TeamOrEmpty() const;

    Inject<UserPrefs> m_userPrefs;
    Inject<UserData> m_userData;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<ServerRequestHandler> m_serverRequestHandler;
    std::optional<Teams::Team> m_team;
    std::unique_ptr<TeamRequest> m_teamRequest;
    std::unique_ptr<::ChatBlockHandler> m_chatBlockHandler;
    double m_lastRefreshTime = -1e9;
    bool m_isInit = false;
};
