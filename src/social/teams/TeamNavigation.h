#pragma once

#include <string>
#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CoreProgressBase;
class MetaGameParameters;
class SceneObject;
class TabSystem;
class TeamManager;

// The door to teams: a locked panel until the saga reaches the level at which teams open, and then the tabs of a
// player without a team, or those of a member. Joining, leaving or founding a team lands on the first tab of the
// new set.
class TeamNavigation : public Behaviour {
    DESCRIBED(TeamNavigation, Behaviour)

public:
    void Refresh();
    void SetSpinnerVisibility(bool visible);
    void OpenTeamInfo();
    void OnScreenScrollEvent(int screenIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetVisibility(bool available, bool inTeam);

    Inject<MetaGameParameters> metaGameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<TeamManager> m_teamManager;
    Ref<TabSystem> m_tabSystem;
    Ref<SceneObject> m_unavailable;
    Ref<SceneObject> m_available;
    std::vector<Ref<SceneObject>> m_teamUnavailableTabs;
    std::vector<Ref<SceneObject>> m_teamAvailableTabs;
    Ref<SceneObject> m_spinner;
    std::string m_lastTeamTag = "does_not_exist";
    bool m_teamsEnabled = false;
};
