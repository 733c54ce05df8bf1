#pragma once

#include "core/util/rules/LevelType.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IEventConfigurationManager;

// The parts of the lobby that belong to one type of level.
struct ScreenData {
    DESCRIBED(ScreenData)

    void SetActive(bool active) const;

    LevelType levelType = LevelType::Saga;
    Ref<SceneObject> interactionAreaRoot;
    Ref<SceneObject> backgroundRoot;
};

// Switches the lobby between its screens, at each Event_UpdateMetaScreen.
class UIScreen : public Behaviour {
    DESCRIBED(UIScreen, Behaviour)

public:
    void UpdateUIScreen(LevelType levelType);

private:
    void OnAwake() override;
    void SetLevelScreen(LevelType levelType) const;
    void SetLevelScreenWithTransition(LevelType levelType);

    // Switches behind the clouds, and then only for a real change.
    bool m_showTransition = false;
    std::vector<ScreenData> m_screens;
    Inject<IEventConfigurationManager> m_eventConfigurationManager;
    // The screen of the last request. The saved last screen is written before the request is sent, so it cannot be
    // what a request is compared with.
    LevelType m_acceptedScreen = LevelType::Saga;
    bool m_isInitialScreenSet = false;
};
