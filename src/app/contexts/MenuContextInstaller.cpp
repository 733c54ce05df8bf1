#include "app/contexts/MenuContextInstaller.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

class BonfireEventButton;
class CheckDownloadConsent;
class EventButtonSpawner;
class GenericPlayButton;
class ILobbyAsyncInitializable;
class IUIPanelsController;
class InternalMailboxConsumer;
class LandingScreen;
class MessageActionFactory;
class MetaThemeLayer;
class ResourceBar;
class SLTEventButton;
class ShopEventButton;
class SunflowerButton;
class TeamVsTeamEventButton;
class TransitionEffects;
class TutorialManager;
class UIEndGameEventStatus;
class UIEpisodeSceneHandler;
class UIMenu;
class UIStarChestProgressBar;
class UISunChestProgressBar;

DESCRIBE(MenuContextInstaller) {}

namespace {

void BindSceneParts(Container& container) {
    container.Bind<UIMenu>().FromHierarchy();
    container.Bind<ILobbyAsyncInitializable>().FromHierarchy();
    container.Bind<LandingScreen>().FromHierarchy();
    container.Bind<UISunChestProgressBar>().FromHierarchy();
    container.Bind<UIStarChestProgressBar>().FromHierarchy();
    container.Bind<UIEndGameEventStatus>().FromHierarchy();
    container.Bind<UIEpisodeSceneHandler>().FromHierarchy();
    container.Bind<BonfireEventButton>().FromHierarchy();
    container.Bind<ShopEventButton>().FromHierarchy();
    container.Bind<SunflowerButton>().FromHierarchy();
    container.Bind<SLTEventButton>().FromHierarchy();
    container.Bind<TeamVsTeamEventButton>().FromHierarchy();
    container.Bind<GenericPlayButton>().FromHierarchy();
    container.Bind<MetaThemeLayer>().FromHierarchy();
    container.Bind<ResourceBar>().FromHierarchy();
    container.Bind<IUIPanelsController>().FromHierarchy();
    container.Bind<EventButtonSpawner>().FromHierarchy();
}

} // namespace

void MenuContextInstaller::InstallBindings(Container& container) {
    container.Bind<TutorialManager>().SelfOnly();
    container.Bind<CheckDownloadConsent>();
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container&) -> Object* { return Scenes::Find("UICamera")->GetComponent<Camera>(); });
    BindSceneParts(container);
    container.Bind<InternalMailboxConsumer>();
    container.Bind<MessageActionFactory>();
    container.Bind<TransitionEffects>().FromAsset();
    BindPopups(container);
}
