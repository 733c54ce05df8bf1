#include "app/contexts/LevelContextInstaller.h"

#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/shop/ShopEventManager.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "level/presentation/camera/CameraController.h"

class AimLineVisualizer;
class AngerMeterVisualsController;
class AudioPitchManager;
class BiomeBackgroundSpawner;
class BiomeBehindCartItemSpawner;
class BiomeController;
class BiomeForegroundCameraFollowSpawner;
class BiomeForegroundDynamicItemSpawner;
class BiomeForegroundStaticItemSpawner;
class BiomeGrassSpawner;
class BiomeLensFlareSpawner;
class BiomeManager;
class BiomeSpawner;
class BirdAbilityInfoConfig;
class BirdController;
class BirdFactory;
class BirdListGeneration;
class BonfireLevelSpawner;
class BoosterController;
class BoosterFactory;
class BoostersManager;
class CameraShake;
class Cart;
class ChainManager;
class CheerManager;
class ComponentFactory;
class ContactChainSearch;
class CoreCheatManagerRelease;
class CoreLevel;
class CoreLevelExtraMovesManager;
class CoreLevelLoader;
class CoreLevelRandomizationManager;
class FXManager;
class FineTuner;
class FlowerPushController;
class FrogManager;
class FrogTargetSpriteConfig;
class GameDatabase;
class GameManager;
class GrumbleMeterManager;
class InLevelOfferManager;
class InputDragToShootImplementation;
class InstigatorDamageAddendSetter;
class JointManager;
class LevelExtraMovesManagerConfig;
class LevelGoalInfoConfig;
class LevelGoalManager;
class LevelParallax;
class LevelRandomizationManagerConfig;
class LevelStartBoosterManager;
class LevelUI;
class LevelVisualInitializer;
class MagicianPigManager;
class PostProcessingStack;
class RewardObjectTargets;
class SafetyNet;
class SceneObjectFactory;
class ScrewsVisualsController;
class ShopEventLevelSpawner;
class Sling;
class SmokeCloudManager;
class TapToSpeedup;
class TokenDistributor;
class TutorialManager;
class UIBoosterMenu;
class UILevelGoals;
class WeightedLevelGoalRandomizationManager;

DESCRIBE(LevelContextInstaller) {
    INJECTS(m_coreGameParameters);
}

namespace {

void BindConfiguration(Container& container) {
    container.Bind<LevelRandomizationManagerConfig>().FromAsset();
    container.Bind<LevelExtraMovesManagerConfig>().FromAsset();
    container.Bind<BiomeManager>().FromAsset();
    container.Bind<LevelGoalInfoConfig>().FromAsset();
    container.Bind<BirdAbilityInfoConfig>().FromAsset();
    container.Bind<FrogTargetSpriteConfig>().FromAsset();
}

void BindSceneParts(Container& container) {
    container.Bind<Sling>().FromHierarchy();
    container.Bind<AngerMeterVisualsController>().FromHierarchy();
    container.Bind<ScrewsVisualsController>().FromHierarchy();
    container.Bind<Cart>().FromHierarchy();
    container.Bind<CameraShake>().FromHierarchy();
    container.Bind<CoreLevel>().FromHierarchy();
    container.Bind<CameraController>().FromHierarchy();
    container.Bind<LevelUI>().FromHierarchy();
    container.Bind<UILevelGoals>().FromHierarchy();
    container.Bind<UIBoosterMenu>().FromHierarchy();
    container.Bind<FXManager>().FromHierarchy();
    container.Bind<PostProcessingStack>().FromHierarchy();
    container.Bind<LevelParallax>().FromHierarchy();
    container.Bind<BiomeController>().FromHierarchy();
    container.Bind<BoosterController>().FromHierarchy();
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container& scene) -> Object* { return scene.Resolve<CameraController>()->CurrentCamera(); });
}

void BindPlay(Container& container) {
    container.Bind<InstigatorDamageAddendSetter>().InterfacesOnly();
    container.Bind<RewardObjectTargets>();
    container.Bind<GameDatabase>().FromAsset();
    container.Bind<BoostersManager>().FromAsset().Eager();
    container.Bind<GrumbleMeterManager>();
    container.Bind<LevelVisualInitializer>();
    container.Bind<ContactChainSearch>();
    container.Bind<WeightedLevelGoalRandomizationManager>();
    container.Bind<AudioPitchManager>();
    container.Bind<BirdController>();
    container.Bind<SmokeCloudManager>();
    container.Bind<InputDragToShootImplementation>();
    container.Bind<LevelGoalManager>().InterfacesOnly();
    container.Bind<TapToSpeedup>().InterfacesOnly().Eager();
    container.Bind<FineTuner>().SelfOnly();
    container.Bind<SafetyNet>().SelfOnly();
    container.Bind<BirdListGeneration>().SelfOnly().OnlyInto<BirdController>();
    container.Bind<ChainManager>().SelfOnly();
    container.Bind<JointManager>().SelfOnly();
    container.Bind<AimLineVisualizer>().SelfOnly();
    container.Bind<FrogManager>().SelfOnly();
    container.Bind<CoreLevelLoader>().SelfOnly().Transient().OnlyInto<CoreLevel>();
    container.Bind<CoreLevelExtraMovesManager>().SelfOnly();
    container.Bind<CoreLevelRandomizationManager>();
    container.Bind<GameManager>().FromAsset().Eager();
    container.Bind<TutorialManager>().SelfOnly().FromAsset().Eager();
    container.Bind<CheerManager>().SelfOnly().FromAsset().Eager();
}

// Only for the events that the player takes part in. The distributor takes its addend from the first.
void BindEventTokens(Container& container) {
    const Ref<ShopEventManager> shop = Container::Global().Resolve<ShopEventManager>();
    const bool bonfireTokens = Container::Global().Resolve<BonfireEventManager>()->IsParticipatingInEvent();
    const bool shopTokens = shop->IsParticipatingInEvent() && ShopEventManager::HasPurchasesLeft(shop->CurrentEvent());
    if (bonfireTokens) container.Bind<BonfireLevelSpawner>().FromAsset();
    if (shopTokens) container.Bind<ShopEventLevelSpawner>().FromAsset();
    if (bonfireTokens || shopTokens) container.Bind<TokenDistributor>();
}

void BindFactories(Container& container) {
    container.Bind<SceneObjectFactory>();
    container.Bind<BirdFactory>();
    container.Bind<ComponentFactory>();
    container.Bind<BoosterFactory>();
}

void BindScenery(Container& container) {
    container.Bind<BiomeSpawner>();
    container.Bind<BiomeBackgroundSpawner>();
    container.Bind<BiomeForegroundStaticItemSpawner>();
    container.Bind<BiomeForegroundCameraFollowSpawner>();
    container.Bind<BiomeForegroundDynamicItemSpawner>();
    container.Bind<BiomeGrassSpawner>();
    container.Bind<BiomeBehindCartItemSpawner>();
    container.Bind<BiomeLensFlareSpawner>();
}

} // namespace

void LevelContextInstaller::InstallBindings(Container& container) {
    BindConfiguration(container);
    BindSceneParts(container);
    BindPlay(container);
    BindFactories(container);
    BindEventTokens(container);
    container.Bind<CoreCheatManagerRelease>();
    BindScenery(container);
    container.Bind<InLevelOfferManager>().Eager();
    container.Bind<MagicianPigManager>();
    container.Bind<FlowerPushController>();
    BindPopups(container);
    container.Bind<LevelStartBoosterManager>();
}
