#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class AdvancedTeamSearch;
class GameEvent;
class Button;
class SceneObject;
class SceneObjectFactory;
class TeamBlock;
class TeamJoinHandler;
class TeamManager;
class TextInput;
class Transform;

// Finds a team: the server's recommendations when the tab opens, or the teams whose name holds a keyword.
class SearchTab : public Behaviour {
    DESCRIBED(SearchTab, Behaviour)

public:
    void GetRecommendedTeams();
    void BuildSearchedTeamsList();
    void CreateTeamList(const std::optional<std::vector<Teams::Team>>& teams);
    void ClearTeamList();

private:
    void OnEnable() override;
    void OnAnswer(const std::optional<std::vector<Teams::Team>>& teams);
    void SetSpinner(bool visible);

    Inject<TeamManager> m_teamManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<TextInput> m_input;
    Ref<Button> m_searchButton;
    Ref<Transform> m_teamsRoot;
    Ref<TeamBlock> m_teamBlockPrefab;
    Ref<SceneObject> m_spinner;
    Ref<TeamJoinHandler> m_joinHandler;
    Ref<AdvancedTeamSearch> m_advancedTeamSearch;
    // Shows a floating text, with a payload of its id.
    Ref<GameEvent> m_floatingTextEvent;
    std::string m_noTeamsFound = "TEAMS/noTeamsFound";
    std::string m_serverConnectionRequired = "TEAMS/connectionRequired";
    std::vector<Ref<SceneObject>> m_created;
    // In real seconds.
    double m_lastUpdateTimestamp = -1e9;
    float m_refreshCooldown = 2;
};
