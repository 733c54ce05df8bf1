#pragma once

#include <string>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class FrameBadge;
class Image;
class Label;
class LocalizedRichText;
class Sprite;
class TeamManager;

// A team's details on a panel of a screen, rather than in a popup: what it is about, who may join, from which level,
// how many belong and its score. Any label left out is simply not filled.
class TeamInfo : public Behaviour {
    DESCRIBED(TeamInfo, Behaviour)

public:
    void ShowTeamBanner(const Teams::Team& team);
    // The player's own team, in the popup.
    void InfoButton();

private:
    static void SetValue(const Ref<Label>& label, const std::string& text);

    Inject<TeamManager> m_teamManager;
    Ref<Label> m_teamName;
    Ref<Label> m_teamDescription;
    Ref<Label> m_requiredLevel;
    Ref<Label> m_weeklyHelps;
    Ref<Label> m_teamScore;
    Ref<LocalizedRichText> m_memberCount;
    Ref<LocalizedRichText> m_teamType;
    Ref<FrameBadge> m_badge;
    std::string m_teamTypeOpen = "TEAMS/typeOpen";
    std::string m_teamTypeClosed = "TEAMS/typeClosed";
    Ref<SceneObject> m_leaveButton;
    Ref<SceneObject> m_joinButton;
    Ref<SceneObject> m_editButton;
    bool m_bannerShown = false;
};
