/*
 * Fills the container of the menu scene. Most of its views are found in the scene's hierarchy, a
 * few are handed over from fields, and the tutorial manager and the transition effects are made
 * from templates. Several are bound under an interface alone, which keeps their users away from
 * the concrete view.
 */
#include "app/contexts/MenuContextInstaller.h"

#include "app/scenes/LandingScreen.h"
#include "content/downloads/CheckDownloadConsent.h"
#include "economy/chests/UISunChestProgressBar.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "meta/events/collection/BonfireEventButton.h"
#include "meta/events/endgame/UIEndGameEventStatus.h"
#include "meta/events/shop/ShopEventButton.h"
#include "meta/events/slt/SLTEventButton.h"
#include "meta/events/sunflower/SunflowerButton.h"
#include "meta/events/teamvsteam/TeamVsTeamEventButton.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamGlobalAnswersScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamParticipantsScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamProgressScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamRewardViews.h"
#include "meta/map/chapters/UIStarChestProgressBar.h"
#include "meta/map/episode/TransitionEffects.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"
#include "meta/map/lobby/MetaThemeLayer.h"
#include "meta/map/lobby/UIMenu.h"
#include "meta/map/lobby/UIPanelsController.h"
#include "meta/map/mailbox/InternalMailboxConsumer.h"
#include "meta/map/mailbox/MessageActionFactory.h"
#include "meta/map/play/GenericPlayButton.h"
#include "meta/map/screen/EventButtonSpawner.h"
#include "meta/map/screen/ILobbyAsyncInitializable.h"
#include "meta/map/screen/ResourceBar.h"
#include "tutorial/MapTutorialViews.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTargetController.h"
#include "tutorial/TutorialsAnalytics.h"

// All six are required, since InstallBindings and BindSceneParts call Get() on them without a
// fallback. Views that the scene can find by itself have no field here and use FromHierarchy.
DESCRIBE(MenuContextInstaller) {
    FIELDS(m_uiMenu, m_transitionEffects, m_metaThemeLayer, m_resourceBar, m_uiPanelsController, m_tutorialManager);
}

// Each screen is given the popup that it is part of.
void MenuContextInstaller::InstallTeamVsTeamComponents(Container& container) {
    // Five bindings of one type can live side by side because each serves a different receiver.
    // FromParents makes the search start at the receiver, so two open popups would each supply
    // their own screens. A new screen that injects the popup needs its own line here, or it finds
    // no binding.
    container.Bind<TeamVsTeamEventInfoPopup>().SelfOnly().FromParents().OnlyInto<TeamVsTeamProgressScreen>();
    container.Bind<TeamVsTeamEventInfoPopup>().SelfOnly().FromParents().OnlyInto<TeamVsTeamGlobalAnswersScreen>();
    container.Bind<TeamVsTeamEventInfoPopup>().SelfOnly().FromParents().OnlyInto<TeamVsTeamParticipantsScreen>();
    container.Bind<TeamVsTeamEventInfoPopup>().SelfOnly().FromParents().OnlyInto<TeamVsTeamInfoRewardBubble>();
    container.Bind<TeamVsTeamEventInfoPopup>().SelfOnly().FromParents().OnlyInto<TeamVsTeamRewardScreen>();
}

// Binds views that already stand in the scene, so nothing is created from a template here. UIMenu
// comes from its field, and the camera is found by the name of its object.
void MenuContextInstaller::BindSceneParts(Container& container) const {
    container.Bind<UICobbTutorialSpeechBubble>().SelfOnly().FromHierarchy();
    container.Bind<UIShopEventTooltipTutorial>().SelfOnly().FromHierarchy();
    // Looks the camera up by name when the binding is used. The scene must hold an object called
    // "UICamera" with a Camera on it, so renaming that object means changing this text as well.
    // The level's Camera binding goes through CameraController instead.
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container&) -> Object* { return Scenes::Find("UICamera")->GetComponent<Camera>(); });
    container.Bind<UIMenu>().SelfOnly().FromInstance(m_uiMenu.Get());
    // Bound by interface and not by class, so a view takes part by implementing
    // ILobbyAsyncInitializable and standing in the hierarchy. No line has to be added here for it.
    container.Bind<ILobbyAsyncInitializable>().FromHierarchy();
    container.Bind<LandingScreen>().FromHierarchy();
    container.Bind<ILandingScreen>().FromHierarchy();
    container.Bind<UISunChestProgressBar>().FromHierarchy();
    container.Bind<UIStarChestProgressBar>().FromHierarchy();
    container.Bind<UIEndGameEventStatus>().FromHierarchy();
    container.Bind<UIEpisodeSceneHandler>().FromHierarchy();
    container.Bind<BonfireEventButton>().FromHierarchy();
    container.Bind<ShopEventButton>().FromHierarchy();
    container.Bind<SunflowerButton>().FromHierarchy();
    container.Bind<SLTEventButton>().FromHierarchy();
    container.Bind<TeamVsTeamEventButton>().FromHierarchy();
}

void MenuContextInstaller::InstallBindings(Container& container) {
    // The menu gets its own copy from the template, apart from the one that a level makes.
    // IMapTutorials is bound in both scenes, so code that uses it works in either.
    container.Bind<TutorialManager>()
        .OnlyAs<TutorialManager, IMapTutorials>()
        .FromTemplate(m_tutorialManager.Get())
        .Eager();
    container.Bind<CheckDownloadConsent>();
    container.Bind<TutorialTargetController>().SelfOnly();
    BindSceneParts(container);
    container.Bind<InternalMailboxConsumer>();
    container.Bind<MessageActionFactory>();
    container.Bind<GenericPlayButton>().FromHierarchy();
    // Made from a template but handed out only as ITransitionEffects, so asking for the
    // TransitionEffects class finds no binding from here.
    container.Bind<TransitionEffects>().OnlyAs<ITransitionEffects>().FromTemplate(m_transitionEffects.Get());
    container.Bind<MetaThemeLayer>().SelfOnly().FromInstance(m_metaThemeLayer.Get());
    container.Bind<ResourceBar>().SelfOnly().FromInstance(m_resourceBar.Get());
    // The controller is the object set in the scene, and the rest of the menu sees just its
    // interface.
    container.Bind<UIPanelsController>().OnlyAs<IUIPanelsController>().FromInstance(m_uiPanelsController.Get());
    BindPopups(container);
    // Eager, so that the analytics are there from the start even if no view injects them. The
    // level has CoreTutorialsAnalytics for the same role.
    container.Bind<MetaTutorialsAnalytics>().Eager();
    container.Bind<EventButtonSpawner>().FromHierarchy();
    InstallTeamVsTeamComponents(container);
}
