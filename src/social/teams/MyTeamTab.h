#pragma once

#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class FrameBadge;
class Label;
class SceneObject;
class SceneObjectFactory;
class TeamManager;
class TeamInfo;
class TeamMemberBlock;
class Transform;

// The player's own team: emblem, name, and its members, best first.
class MyTeamTab : public Behaviour {
    DESCRIBED(MyTeamTab, Behaviour)

public:
    void Refresh();
    void UpdateTeamDetails();
    void UpdateMemberList();
    static void OnMemberBlockClicked(const Member& member, const Teams::Team& team);

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<TeamManager> m_teamManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<FrameBadge> m_badge;
    Ref<Label> m_teamName;
    Ref<Label> m_memberCount;
    Ref<TeamMemberBlock> m_memberBlockExample;
    Ref<Transform> m_memberListRoot;
    // The team's other details, when the tab has a panel for them.
    Ref<TeamInfo> m_teamInfo;
    std::vector<Ref<SceneObject>> m_created;
};
