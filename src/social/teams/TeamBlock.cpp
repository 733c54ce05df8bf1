/*
 * Shows one found team and keeps its join button in step with the player's standing. Setup stores
 * the team and the join handler for later clicks. Both the closing of the info popup and the
 * answer to a join attempt lead back to UpdateButtonState, which works the button out again.
 */
#include "social/teams/TeamBlock.h"

#include "backend/profile/FrameBadge.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "social/teams/TeamInfoPopup.h"
#include "social/teams/TeamJoinHandler.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamBlock) {
    FIELDS(m_badge, m_name, m_memberCount, m_showInfoButton, m_joinButton);
    INJECTS(m_teamManager);
}

void TeamBlock::Setup(const Teams::Team& team, const Ref<TeamJoinHandler>& joinHandler) {
    m_team = team;
    m_joinHandler = joinHandler;
    m_badge->SetTeamBadge(team.emblem);
    m_name->SetText(team.name);
    m_memberCount->SetText(Format("{0}/{1}", team.members.size(), TeamManager::MaxMemberCount));

    m_showInfoButton->OnClick().ClearListeners();
    m_showInfoButton->OnClick().Add(this, [this] {
        // The host may give no popup, and then the click has no effect.
        if (const Ref<TeamInfoPopup> popup = PopupHost::Show<TeamInfoPopup>()) {
            popup->ShowTeamBanner(m_team, false, false);
            // The player's standing may have changed while the popup was open, so the button is
            // worked out again when it closes.
            popup->OnCloseAsObservable().Subscribe(this, [this] { UpdateButtonState(m_team, m_joinHandler); });
        }
    });
    UpdateButtonState(team, joinHandler);
    m_joinButton->OnClick().ClearListeners();
    m_joinButton->OnClick().Add(this, [this] {
        if (!m_joinHandler) return;
        m_joinHandler->JoinTeam(m_team, {this, [this](TeamManager::Response response) {
                                             // The response may carry no team or a different one.
                                             // Only a match updates m_team, and only in the
                                             // player's request, so that the button reflects it;
                                             // the other details stay as they were found.
                                             if (response.team && response.team->teamId == m_team.teamId) {
                                                 m_team.playerTeamRequest = response.team->playerTeamRequest;
                                             }
                                             UpdateButtonState(m_team, m_joinHandler);
                                         }});
    });
}

void TeamBlock::UpdateButtonState(const Teams::Team& team, const Ref<TeamJoinHandler>& joinHandler) {
    if (!m_joinButton || !joinHandler) return;
    const auto& own = m_teamManager->OwnTeam();
    // The player's own team cannot be joined again, so the button is disabled and its title left
    // as it is.
    if (own && own->teamId == team.teamId) {
        m_joinButton->SetInteractable(false);
        return;
    }
    // For other teams the handler decides both the title and whether the button can be pressed.
    const auto [title, interactable] = joinHandler->JoinButtonTitle(team.type, team);
    m_joinButton->SetInteractable(interactable);
    if (const Ref<LocalizedRichText> label =
            m_joinButton->GetSceneObject()->GetComponentInChildren<LocalizedRichText>()) {
        label->SetText(title);
    }
}
