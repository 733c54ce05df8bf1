/*
 * Fills one row of a member list from a Member record. SetMemberInfo writes the labels and
 * pictures itself, stores the level and medals for the widgets that read them through the row's
 * interfaces, and signals those widgets last.
 */
#include "social/teams/TeamMemberBlock.h"

#include "backend/profile/FrameBadge.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

DESCRIBE(TeamMemberBlock) {
    FIELDS(m_name, m_helpsCount, m_levelCount, m_badge, m_leaderIcon, m_rowBackground, m_localPlayerBackground,
           m_otherPlayerBackground, Position);
    OPTIONAL_FIELDS(m_button);
}

void TeamMemberBlock::SetMemberInfo(const Member& member, int position, bool localPlayer) {
    m_name->SetText(member.name);
    m_helpsCount->SetText(std::to_string(member.livesSent));
    m_levelCount->SetText(std::to_string(member.sagaLevel));
    m_leaderIcon->SetActive(member.role == Role::leader);
    m_badge->SetPlayerBadge(member.avatar);
    m_rowBackground->SetSprite(localPlayer ? m_localPlayerBackground : m_otherPlayerBackground);
    // A place below 1 means that the row shows none: 0 hides the label, 3 shows "3".
    Position->GetSceneObject()->SetActive(position >= 1);
    if (position >= 1) Position->SetText(std::to_string(position));
    // This is playerLevel, which Level() hands out; the label above shows sagaLevel, a different
    // number.
    m_level = member.playerLevel;
    // Emptied first, or a row filled a second time would keep medals that the new member lacks.
    m_medals = {};
    for (const auto& [name, count] : member.medals)
        m_medals.SetMedalCount(name, count);
    // The level and medal widgets of the row redraw.
    m_onContentUpdate();
}
