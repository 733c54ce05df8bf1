/*
 * Shows the team that m_teamManager holds and redraws it when the manager reports an update.
 * Enabling the tab draws what is already known, asks for a refresh and starts listening to
 * OnTeamUpdated; disabling it stops the listening. Each redraw sets the header and builds all
 * member rows anew, and a click on another member's row opens a small popup about that member.
 */
#include "social/teams/MyTeamTab.h"

#include <algorithm>

#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/AddView.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "social/teams/TeamInfo.h"
#include "social/teams/TeamManager.h"
#include "social/teams/TeamMemberBlock.h"
#include "social/teams/TeamMiniPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(MyTeamTab) {
    FIELDS(m_badge, m_teamName, m_memberCount, m_memberBlockExample, m_memberListRoot);
    OPTIONAL_FIELDS(m_teamInfo);
    INJECTS(m_teamManager, m_sceneObjectFactory);
}

void MyTeamTab::OnEnable() {
    m_memberBlockExample->GetSceneObject()->SetActive(false);
    Refresh();
    m_teamManager->Refresh({});
    m_teamManager->OnTeamUpdated.Add(this, &MyTeamTab::Refresh);
}

void MyTeamTab::OnDisable() {
    // Undoes the Add in OnEnable; without it a hidden tab would go on rebuilding its rows at each
    // update.
    m_teamManager->OnTeamUpdated.Remove(this, &MyTeamTab::Refresh);
}

void MyTeamTab::Refresh() {
    UpdateTeamDetails();
    UpdateMemberList();
}

void MyTeamTab::OnMemberBlockClicked(const Member& member, const Teams::Team& /*team*/) {
    // A second tap on the member while the popup is open closes it, and the host gives none.
    if (const Ref<TeamMiniPopup> popup = PopupHost::ShowToolTip<TeamMiniPopup>(member.playerTag)) {
        popup->Setup(member, TeamMiniPopup::Context::MemberList, {}, {}, {}, {}, {});
    }
    EventManager::Send(Event_UIAudio_Button("select"));
}

void MyTeamTab::UpdateTeamDetails() {
    // Without a team the badge and name keep what they last showed.
    if (!m_teamManager->HasTeam()) return;
    m_badge->SetTeamBadge(m_teamManager->OwnTeam()->emblem);
    m_teamName->SetText(m_teamManager->OwnTeam()->name);
    if (m_teamInfo) m_teamInfo->ShowTeamBanner(*m_teamManager->OwnTeam());
}

void MyTeamTab::UpdateMemberList() {
    if (!m_teamManager->HasTeam()) return;
    for (const Ref<SceneObject>& row : m_created) {
        // A row may already have been destroyed elsewhere, so its reference is tested first.
        if (row) DestroyNow(row);
    }
    m_created.clear();
    const Teams::Team& team = *m_teamManager->OwnTeam();
    // Sorting works on a copy, because the manager's team is only read here and keeps its own
    // order.
    std::vector<Member> members = team.members;
    std::ranges::sort(
        members, [](const Member& a, const Member& b) { return Member::MemberAscendingSagaHelpsComparer(a, b) < 0; });
    int position = 0;
    for (const Member& member : members) {
        const Ref<TeamMemberBlock> row = AddView(*m_sceneObjectFactory, m_memberBlockExample, m_memberListRoot.Get());
        row->GetSceneObject()->SetName("Member" + member.playerTag);
        const bool local = member.playerTag == team.LocalPlayer()->playerTag;
        // The position is raised before it is passed, so ranks start at 1: the first member after
        // sorting gets 1, the second 2.
        row->SetMemberInfo(member, ++position, local);
        if (!local && row->RowButton()) {
            row->RowButton()->OnClick().ClearListeners();
            // The member and the team are captured by value, since the sorted list ends with this
            // method and the click comes later. The local player's row gets no such action.
            row->RowButton()->OnClick().Add(this, [member, team] { OnMemberBlockClicked(member, team); });
        }
        row->GetSceneObject()->SetActive(true);
        m_created.push_back(row->GetSceneObject());
    }
    // Counts the rows just built, so 12 members show as 12, a slash and the limit.
    m_memberCount->SetText(Format("{0}/{1}", m_created.size(), TeamManager::MaxMemberCount));
}
