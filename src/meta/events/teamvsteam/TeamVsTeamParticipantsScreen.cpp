/*
 * Fills two member lists, one per side, and the two character icons for the current day. The popup
 * supplies the event, the player's side and the day; the player's group goes to the list of their
 * own side and the opponents to the other. Each list creates its entries from one of two
 * templates, and the page then sets name, badge and contribution bar. This happens once, on the
 * first enabling that finds an event with progress.
 */
#include "meta/events/teamvsteam/TeamVsTeamParticipantsScreen.h"

#include <numeric>

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "meta/events/teamvsteam/TeamVsTeamCharacters.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"

DESCRIBE(TeamVsTeamMemberEntry) {
    FIELDS(m_playerName, m_avatar, m_contributionMeter);
    OPTIONAL_FIELDS(m_meterWidthMin, m_meterWidthMax);
    INJECTS(m_badgeSpriteMapping);
}

DESCRIBE(TeamVsTeamMembers) {
    FIELDS(m_scroll, m_entryTemplate, m_entryMyPlayerTemplate, m_waitingRoot);
}

DESCRIBE(TeamVsTeamParticipantsScreen) {
    FIELDS(m_membersTeamA, m_membersTeamB, m_characterIconTeamA, m_characterIconTeamB, m_config);
    INJECTS(m_infoPopup, m_playerProfile, m_sceneObjectFactory);
}

// ---- Entry ----

std::string TeamVsTeamMemberEntry::PlayerName() const {
    return m_playerName->Text();
}

void TeamVsTeamMemberEntry::SetPlayerName(const std::string& name) {
    m_playerName->SetText(name);
}

void TeamVsTeamMemberEntry::SetAvatar(int avatar) {
    m_avatar->SetBadge(m_badgeSpriteMapping->GetPlayerBadge(avatar));
}

void TeamVsTeamMemberEntry::SetContribution(float share) {
    const Vector2 size = m_contributionMeter->SizeDelta();
    // The share runs linearly between the two widths: with the defaults of 20 and 300, a share of
    // 0.25 gives 90. A share of zero still leaves a bar of the minimum width.
    m_contributionMeter->SetSizeDelta({m_meterWidthMin + (m_meterWidthMax - m_meterWidthMin) * share, size.y});
}

// ---- List ----

Ref<TeamVsTeamMemberEntry> TeamVsTeamMembers::CreateEntry(const SceneObjectFactory& factory, bool ownPlayer) {
    // The first entry made ends the waiting look, and nothing in the list brings it back.
    m_waitingRoot->SetActive(false);
    const Ref<TeamVsTeamMemberEntry>& original = ownPlayer ? m_entryMyPlayerTemplate : m_entryTemplate;
    const Ref<SceneObject> made = factory.Create(original->GetSceneObject(), Vector3(0), 0, m_scroll->Content());
    made->SetActive(true);
    RectTransformExtensions::PlaceMade(*made);
    return made->GetComponent<TeamVsTeamMemberEntry>();
}

// ---- Page ----

void TeamVsTeamParticipantsScreen::OnEnable() {
    if (m_filled) return;
    const auto event = m_infoPopup->ActiveEvent();
    // Returning before the flag is set lets the next enabling try again once the event has its
    // progress.
    if (!event || !event->Progress) return;
    m_filled = true;
    const TvT::Team own = m_infoPopup->OwnTeam();
    InitTeamMembers(*GetTeamMembersContainer(own), event->Progress->Members);
    InitTeamMembers(*GetTeamMembersContainer(TeamEnumExt::GetOpponentTeam(own)), event->Progress->Opponents);
    InitCharacterIcon(*m_characterIconTeamA, TvT::Team::TeamA);
    InitCharacterIcon(*m_characterIconTeamB, TvT::Team::TeamB);
}

void TeamVsTeamParticipantsScreen::InitTeamMembers(TeamVsTeamMembers& list,
                                                   const std::vector<TeamVsTeamMember>& members) {
    // No entry is made for an empty group, so its list keeps the waiting look.
    if (members.empty()) return;
    // The total covers this list alone, so a bar compares a player with their own group and not
    // with the other side.
    const int total = std::accumulate(members.begin(), members.end(), 0,
                                      [](int sum, const TeamVsTeamMember& member) { return sum + member.Score; });
    const std::string ownTag = m_playerProfile->GetPlayerTag();
    for (const TeamVsTeamMember& member : members) {
        const bool own = member.Tag == ownTag;
        const Ref<TeamVsTeamMemberEntry> entry = list.CreateEntry(*m_sceneObjectFactory, own);
        entry->SetPlayerName(member.Nick);
        entry->SetAvatar(member.Avatar);
        // Scores of 30, 50 and 20 give shares of 0.3, 0.5 and 0.2. If nobody has scored, the score
        // itself serves as the share, so zeros leave the bars at minimum width without a division
        // by zero.
        entry->SetContribution(total < 1 ? static_cast<float>(member.Score)
                                         : static_cast<float>(member.Score) / static_cast<float>(total));
        // For the player's own entry the profile's name and avatar replace those that came with
        // the event.
        if (own) {
            entry->SetPlayerName(m_playerProfile->GetPlayerName());
            entry->SetAvatar(m_playerProfile->GetPlayerAvatar());
        }
    }
}

void TeamVsTeamParticipantsScreen::InitCharacterIcon(Image& icon, TvT::Team team) {
    const auto* round = m_config->GetConfigForRound(m_infoPopup->CurrentDay());
    const auto* side = round ? round->GetTeamConfig(team) : nullptr;
    // The icon keeps the sprite it has when the day, the side or its avatar is not configured.
    if (side && side->avatar) icon.SetSprite(side->avatar);
}

Ref<TeamVsTeamMembers> TeamVsTeamParticipantsScreen::GetTeamMembersContainer(TvT::Team team) const {
    // Whatever is not TeamA, Undefined included, gets B's list.
    return team == TvT::Team::TeamA ? m_membersTeamA : m_membersTeamB;
}
