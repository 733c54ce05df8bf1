/*
 * Carries a player's wish to join or leave a team through checks, confirmation, request and
 * answer. JoinTeam and LeaveTeam do the checks, Confirm asks where a team would be given up, and
 * the answer passes through Answered before the caller's callback runs. The spinner goes on with
 * the request and off in Answered. The callback does not run on every path: a level too low, or a
 * player told to promote someone first, ends with a message.
 */
#include "social/teams/TeamJoinHandler.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "social/teams/ConfirmationPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

DESCRIBE(TeamJoinHandler) {
    OPTIONAL_FIELDS(m_spinner, m_notInTeam);
    FIELDS(m_join, m_requestToJoin, m_joinConfirmationTitle, m_joinConfirmation, m_joinPending, m_joinRejected,
           m_leaveConfirmationTitle, m_leaveConfirmation, m_mustPromoteTitle, m_mustPromote, m_playerLevelNotEnough);
    INJECTS(m_metaGameParameters, m_coreProgress, m_teamManager, m_clientOperationManager);
}

namespace {

constexpr std::int64_t MillisecondsPerMinute = 60'000;

TeamManager::Response Failed() {
    return {};
}

} // namespace

std::pair<std::string, bool> TeamJoinHandler::JoinButtonTitle(TeamType teamType, const Teams::Team& team) const {
    if (const auto& request = team.playerTeamRequest) {
        const std::int64_t cooldown =
            std::int64_t{m_metaGameParameters->Data().teamJoinCooldownMinutes} * MillisecondsPerMinute;
        // A past request counts only while it is younger than the cooldown. With 30 minutes, or
        // 1,800,000 ms, a request updated 10 minutes ago still disables the button, and one
        // exactly 30 minutes old no longer does.
        if (Time::UtcMilliseconds() - request->updated < cooldown) {
            switch (request->status) {
                case TeamJoinRequestStatus::rejected: return {m_joinRejected, false};
                case TeamJoinRequestStatus::pending:
                case TeamJoinRequestStatus::accepted:
                case TeamJoinRequestStatus::cancelled: return {m_joinPending, false};
            }
        }
    }
    return {teamType == TeamType::request ? m_requestToJoin : m_join, true};
}

void TeamJoinHandler::JoinTeam(const Teams::Team& team, ResponseCallback callback) {
    if (!Exists()) {
        callback(Failed());
        return;
    }
    if (m_coreProgress->CurrentSagaLevel() < team.requiredPlayerLevel) {
        PopupHost::ShowFloatingText(m_playerLevelNotEnough);
        return;
    }
    if (!m_teamManager->HasTeam()) {
        SendJoin(team, callback);
        return;
    }
    // The team is captured by value, because the reference may be gone by the time the player
    // confirms.
    Confirm(m_joinConfirmationTitle, m_joinConfirmation, [this, team, callback, self = Ref<TeamJoinHandler>(this)] {
        if (self) SendJoin(team, callback);
    });
}

void TeamJoinHandler::LeaveTeam(ResponseCallback callback) {
    if (!Exists()) {
        callback(Failed());
        return;
    }
    // A card opened before a kick, or before the server stopped listing the player, still offers to leave.
    if (!m_teamManager->HasTeam()) {
        PopupHost::ShowFloatingText(m_notInTeam);
        callback(Failed());
        return;
    }
    Confirm(m_leaveConfirmationTitle, m_leaveConfirmation, [this, callback, self = Ref<TeamJoinHandler>(this)] {
        if (!self) return;
        SetSpinner(true);
        // Owned by Owner::Run() and not by this handler, so that the callback can still get an
        // answer if the handler is gone by then.
        m_teamManager->LeaveTeam({Owner::Run(), [callback, self](TeamManager::Response response) {
                                      if (!Answered(self, callback)) return;
                                      callback(std::move(response));
                                  }});
    });
}

void TeamJoinHandler::Confirm(const std::string& titleId, const std::string& messageId, std::function<void()> proceed) {
    const std::optional<Teams::Team>& current = m_teamManager->OwnTeam();
    const Member* player = current ? current->LocalPlayer() : nullptr;
    if (!player) return;
    // A plain member may go on whatever the team's size, and so may anyone in a team of one. With
    // two or more members, other roles get the message and proceed is dropped.
    if (player->role == Role::member || current->members.size() < 2) {
        ConfirmationPopup::Show(titleId, messageId, std::move(proceed));
    } else {
        PopupHost::ShowMessage<MessagePopup>(m_mustPromoteTitle, m_mustPromote);
    }
}

void TeamJoinHandler::SendJoin(Teams::Team team, ResponseCallback callback) {
    SetSpinner(true);
    m_teamManager->JoinTeam(
        team,
        {Owner::Run(), [team, callback, self = Ref<TeamJoinHandler>(this)](TeamManager::Response response) mutable {
             if (!Answered(self, callback)) return;
             if (response.result == TeamRequest::Status::JoinRequestPending) {
                 // The row that asked shows the request from now on.
                 if (!response.team) response.team = team;
                 // Dated now, so that JoinButtonTitle shows the request as pending until the
                 // cooldown has run out.
                 response.team->playerTeamRequest =
                     PlayerTeamRequest{.updated = Time::UtcMilliseconds(), .status = TeamJoinRequestStatus::pending};
             }
             callback(std::move(response));
         }});
}

// Must run before the caller's callback. False means that the handler is gone and the callback has
// already had its failure, so the caller must return without calling it again.
bool TeamJoinHandler::Answered(const Ref<TeamJoinHandler>& self, const ResponseCallback& callback) {
    if (!self) {
        callback(Failed());
        return false;
    }
    self->m_clientOperationManager->Flush();
    self->SetSpinner(false);
    return true;
}

void TeamJoinHandler::SetSpinner(bool visible) {
    if (m_spinner) m_spinner->SetActive(visible);
}
