/*
 * Fills a panel with a team's details and shows the buttons that suit the player's relation to it.
 * ShowTeamBanner does the work in one pass from the record given to it, and asks TeamManager for
 * the player's own team only to set the buttons. Nothing here follows later changes, so the caller
 * must call it again to bring the panel up to date.
 */
#include "social/teams/TeamInfo.h"

#include "backend/profile/FrameBadge.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "social/teams/TeamDescription.h"
#include "social/teams/TeamInfoPopup.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamInfo) {
    FIELDS(m_teamTypeOpen, m_teamTypeClosed);
    OPTIONAL_FIELDS(m_teamName, m_teamDescription, m_requiredLevel, m_weeklyHelps, m_teamScore, m_memberCount,
                    m_teamType, m_badge, m_leaveButton, m_joinButton, m_editButton);
    INJECTS(m_teamManager);
    METHODS(InfoButton);
    STATE(m_bannerShown);
}

void TeamInfo::SetValue(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void TeamInfo::InfoButton() {
    PopupHost::Show<TeamInfoPopup>();
}

void TeamInfo::ShowTeamBanner(const Teams::Team& team) {
    m_bannerShown = true;
    SetValue(m_teamName, team.name);
    SetValue(m_teamDescription, ShownTeamDescription(team.description));
    if (m_memberCount) {
        m_memberCount->SetArgument("count", static_cast<int>(team.members.size()));
        m_memberCount->SetArgument("max", std::to_string(TeamManager::MaxMemberCount));
    }
    const bool closed = team.type != TeamType::open;
    if (m_teamType) m_teamType->SetText(closed ? m_teamTypeClosed : m_teamTypeOpen);
    SetValue(m_requiredLevel, std::to_string(team.requiredPlayerLevel));
    SetValue(m_weeklyHelps, std::to_string(team.GetWeeklyHelpsSum()));
    // The score is the sum of the members' saga levels: 120, 80 and 45 give 245, and a team with
    // no members gives 0.
    int score = 0;
    for (const Member& member : team.members)
        score += member.sagaLevel;
    SetValue(m_teamScore, Kestrom::Localizer::Number(score));
    if (m_badge) m_badge->SetTeamBadge(team.emblem);

    const auto& own = m_teamManager->OwnTeam();
    // Teams are matched by tag. A player without a team has nothing to match, so the join button
    // shows.
    const bool isOwn = own && own->tag == team.tag;
    if (m_leaveButton) m_leaveButton->SetActive(isOwn);
    if (m_joinButton) m_joinButton->SetActive(!isOwn);
    if (m_editButton) m_editButton->SetActive(own && own->LocalPlayerIsLeader());
}
