#pragma once

#include <vector>

#include "backend/responses/Team.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BadgeSpriteMapping;
class FrameBadge;
class Image;
class Label;
class RectTransform;
class SceneObjectFactory;
class ScrollView;
class TeamVsTeamCharactersConfig;
class TeamVsTeamEventInfoPopup;
namespace PaddockMeta {
class PlayerProfile;
}

// One player in a list of the participants page: name, badge, and a bar for their share of the group's tokens.
class TeamVsTeamMemberEntry : public Behaviour {
    DESCRIBED(TeamVsTeamMemberEntry, Behaviour)

public:
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);
    void SetAvatar(int avatar);
    // From 0 to 1.
    void SetContribution(float share);

private:
    Ref<Label> m_playerName;
    Ref<FrameBadge> m_avatar;
    Ref<RectTransform> m_contributionMeter;
    float m_meterWidthMin = 20;
    float m_meterWidthMax = 300;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
};

// One side's list; it waits with its own look until somebody is in it.
class TeamVsTeamMembers : public Behaviour {
    DESCRIBED(TeamVsTeamMembers, Behaviour)

public:
    Ref<TeamVsTeamMemberEntry> CreateEntry(const SceneObjectFactory& factory, bool ownPlayer);

private:
    Ref<ScrollView> m_scroll;
    Ref<TeamVsTeamMemberEntry> m_entryTemplate;
    Ref<TeamVsTeamMemberEntry> m_entryMyPlayerTemplate;
    Ref<SceneObject> m_waitingRoot;
};

// Who plays: the player's group on their side and the other group opposite, under the round's figures' icons.
class TeamVsTeamParticipantsScreen : public Behaviour {
    DESCRIBED(TeamVsTeamParticipantsScreen, Behaviour)

public:
    void InitTeamMembers(TeamVsTeamMembers& list, const std::vector<TeamVsTeamMember>& members);
    void InitCharacterIcon(Image& icon, TvT::Team team);
    Ref<TeamVsTeamMembers> GetTeamMembersContainer(TvT::Team team) const;

private:
    void OnEnable() override;

    Ref<TeamVsTeamMembers> m_membersTeamA;
    Ref<TeamVsTeamMembers> m_membersTeamB;
    Ref<Image> m_characterIconTeamA;
    Ref<Image> m_characterIconTeamB;
    Ref<TeamVsTeamCharactersConfig> m_config;
    Inject<TeamVsTeamEventInfoPopup> m_infoPopup;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    bool m_filled = false;
};
