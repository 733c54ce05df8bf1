#pragma once

#include "ui/popups/SceneInstaller.h"

class MetaThemeLayer;
class ResourceBar;
class TransitionEffects;
class TutorialManager;
class UIMenu;
class UIPanelsController;

// Binds the services of the map, anew each time that it is shown.
class MenuContextInstaller : public SceneInstaller {
    DESCRIBED(MenuContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;
    static void InstallTeamVsTeamComponents(Container& container);

private:
    void BindSceneParts(Container& container) const;

    Ref<UIMenu> m_uiMenu;
    // A template, of which each visit to the map gets a copy.
    Ref<TransitionEffects> m_transitionEffects;
    Ref<TutorialManager> m_tutorialManager;
    Ref<MetaThemeLayer> m_metaThemeLayer;
    Ref<ResourceBar> m_resourceBar;
    Ref<UIPanelsController> m_uiPanelsController;
};
