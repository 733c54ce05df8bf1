#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class MetaThemeConfig;
class TeamVsTeamEventManager;

// Decorates the lobby: with the event theme while a seasonal team-vs-team event is on, and else with the default one.
class MetaThemeLayer : public Behaviour {
    DESCRIBED(MetaThemeLayer, Behaviour)

public:
    void SetTheme(const Ref<MetaThemeConfig>& theme);
    void ClearTheme();

private:
    void OnStart() override;

    Ref<MetaThemeConfig> m_defaultTheme;
    Ref<MetaThemeConfig> m_eventTheme;
    // Row by row from the top left.
    std::vector<Ref<Transform>> m_anchors;
    Inject<TeamVsTeamEventManager> m_eventManager;
    std::vector<Ref<SceneObject>> m_instances;
};
