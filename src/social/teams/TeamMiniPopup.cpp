/*
 * Offers the actions on one member and carries out the one chosen. Setup must run first: it stores
 * the member and the callbacks, and picks the buttons from the context and the player's role. Each
 * action closes the popup; kicking and promoting then ask for confirmation before they go to
 * TeamManager, while blocking goes to the chat block handler at once.
 */
#include "social/teams/TeamMiniPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Markup.h"
#include "social/chat/ChatBlockHandler.h"
#include "social/teams/ConfirmationPopup.h"
#include "social/teams/TeamManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamMiniPopup) {
    FIELDS(ButtonKick, ButtonPromote, ButtonReport, ButtonBlock, ButtonUnBlock, m_kickTitleKey, m_kickMessageKey,
           m_promoteTitleKey, m_promoteMessageKey, m_userBlocked, m_userUnBlocked);
    INJECTS(m_teamManager);
    METHODS(Kick, Promote, Report, Block, UnBlock);
}

void TeamMiniPopup::OnEnable() {
    Super::OnEnable();
    // The buttons reflect the team as it was at Setup. A change may alter who leads or who
    // belongs, so the popup closes rather than offer outdated actions.
    m_teamManager->OnTeamUpdated.Add(this, [this] { Close(); });
}

void TeamMiniPopup::OnDisable() {
    // Removed by owner, because the lambda added in OnEnable has no method pointer to name.
    m_teamManager->OnTeamUpdated.RemoveAll(this);
    Super::OnDisable();
}

void TeamMiniPopup::Setup(const Member& member, Context context, Action report, Action /*kick*/, Action /*promote*/,
                          Action block, Action unBlock) {
    m_member = member;
    m_reportCallback = std::move(report);
    m_blockCallback = std::move(block);
    m_unBlockCallback = std::move(unBlock);
    const auto& team = m_teamManager->OwnTeam();
    const bool leads = team && team->LocalPlayerIsLeader();
    // A leader who picks an ordinary member in the list gets kick and promote; the same pick in
    // the chat gives report instead. Block or unblock appears in both.
    ButtonKick->SetActive(context == Context::MemberList && leads);
    ButtonPromote->SetActive(context == Context::MemberList && leads && member.role != Role::leader);
    ButtonReport->SetActive(context == Context::Chat);
    SetBlockButtons(member);
}

void TeamMiniPopup::SetBlockButtons(const Member& member) {
    const bool blocked = m_teamManager->ChatBlockHandler().IsBlocked(member);
    ButtonBlock->SetActive(!blocked);
    ButtonUnBlock->SetActive(blocked);
}

void TeamMiniPopup::Kick() {
    Close();
    // The question is answered after this popup has closed, so the lambda holds its own copy of
    // the member and a reference to the manager, and nothing of the popup.
    const Member member = m_member;
    const Ref<TeamManager> teams = m_teamManager;
    ConfirmationPopup::Show(m_kickTitleKey, m_kickMessageKey, [teams, member] {
        if (teams) teams->KickMember(member, {});
    });
}

void TeamMiniPopup::Promote() {
    Close();
    const Member member = m_member;
    const Ref<TeamManager> teams = m_teamManager;
    ConfirmationPopup::Show(m_promoteTitleKey, m_promoteMessageKey, [teams, member] {
        if (teams) teams->PromoteMember(member, {});
    });
}

void TeamMiniPopup::Report() {
    Close();
    if (m_reportCallback) m_reportCallback();
}

void TeamMiniPopup::Block() {
    Close();
    // The block is made before the callback runs, so a chat that redraws from the callback already
    // finds the member blocked.
    m_teamManager->ChatBlockHandler().BlockMember(m_member);
    if (m_blockCallback) m_blockCallback();
    PopupHost::ShowFloatingText(m_userBlocked, {{"name", Markup::Isolate(m_member.name)}});
}

void TeamMiniPopup::UnBlock() {
    Close();
    m_teamManager->ChatBlockHandler().UnBlockMember(m_member);
    if (m_unBlockCallback) m_unBlockCallback();
    PopupHost::ShowFloatingText(m_userUnBlocked, {{"name", Markup::Isolate(m_member.name)}});
}
