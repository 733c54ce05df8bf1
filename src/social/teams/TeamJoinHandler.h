#pragma once

#include <string>
#include <utility>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "social/teams/TeamManager.h"

class ClientOperationManager;
class CoreProgressBase;
class MetaGameParameters;
class SceneObject;

// Wraps joining and leaving a team in the checks and questions that a player meets: the saga level a team asks for,
// leaving the present team, and handing on the lead first.
class TeamJoinHandler : public Behaviour {
    DESCRIBED(TeamJoinHandler, Behaviour)

public:
    using ResponseCallback = TeamManager::ResponseCallback;

    // The join button's text id, and whether it can be pressed.
    std::pair<std::string, bool> JoinButtonTitle(TeamType teamType, const Teams::Team& team) const;
    // Calls back unless the player's level is too low or the player declines.
    void JoinTeam(const Teams::Team& team, ResponseCallback callback);
    void LeaveTeam(ResponseCallback callback);

private:
    // Asks first, or tells a leader of others to promote one of them.
    void Confirm(const std::string& titleId, const std::string& messageId, std::function<void()> proceed);
    void SendJoin(Teams::Team team, ResponseCallback callback);
    // The team's answer has come. With the handler gone, tells the callback of a failure and gives false; else sends
    // what the answer queued and hides the spinner.
    static bool Answered(const Ref<TeamJoinHandler>& self, const ResponseCallback& callback);
    void SetSpinner(bool visible);

    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<TeamManager> m_teamManager;
    Inject<ClientOperationManager> m_clientOperationManager;
    Ref<SceneObject> m_spinner;
    std::string m_join = "TEAMS/join";
    std::string m_requestToJoin = "TEAMS/requestToJoin";
    std::string m_joinConfirmationTitle = "TEAMS/joinConfirmTitle";
    std::string m_joinConfirmation = "TEAMS/joinConfirm";
    std::string m_joinPending = "TEAMS/joinPending";
    std::string m_joinRejected = "TEAMS/joinRejected";
    std::string m_leaveConfirmationTitle = "TEAMS/leaveConfirmTitle";
    std::string m_leaveConfirmation = "TEAMS/leaveConfirm";
    std::string m_mustPromoteTitle = "TEAMS/mustPromoteTitle";
    std::string m_mustPromote = "TEAMS/mustPromote";
    std::string m_playerLevelNotEnough = "TEAMS/levelTooLow";
    std::string m_notInTeam = "TEAMS/notInTeam";
};
