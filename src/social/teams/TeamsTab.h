#pragma once

#include <optional>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class RectTransform;
class SceneObjectFactory;
class TeamBlock;
class TeamJoinHandler;
class TeamManager;

// The teams that the server recommends to a player without one, one row each, asked for again when the tab opens
// but not more often than every couple of seconds.
class TeamsTab : public Behaviour {
    DESCRIBED(TeamsTab, Behaviour)

public:
    void BuildRecommendedTeamsList();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnAnswer(const std::optional<std::vector<Teams::Team>>& teams);

    Inject<TeamManager> m_teamManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<RectTransform> m_teamsRoot;
    Ref<TeamBlock> m_teamBlockPrefab;
    // The gap between rows, in units.
    float m_blockOffset = 15;
    Ref<RectTransform> m_spinner;
    // Degrees a second.
    float m_spinSpeed = 15;
    std::vector<Ref<RectTransform>> m_created;
    // In real seconds.
    double m_lastUpdateTimestamp = -1e9;
    float m_refreshCooldown = 2;
    bool m_spinning = false;
    float m_step = 0;
};
