#include "app/contexts/LevelContextInstaller.h"

#include "app/parameters/CoreGameParameters.h"
#include "level/assists/FineTuner.h"
#include "level/assists/InstigatorDamageAddendSetter.h"
#include "level/assists/SafetyNet.h"
#include "level/birds/BirdController.h"
#include "level/birds/BirdFactory.h"
#include "level/birds/anger/AngerMeterVisualsController.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/birds/input/InputDragToShootImplementation.h"
#include "level/birds/sling/AimLineVisualizer.h"
#include "level/birds/sling/Sling.h"
#include "level/characters/frog/FrogManager.h"
#include "level/characters/magician/MagicianPigManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/TapToSpeedup.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/goals/LevelGoalInfoConfig.h"
#include "level/flow/goals/LevelGoalManager.h"
#include "level/flow/tokens/CollectableLevelSpawner.h"
#include "level/flow/tokens/TokenDistributor.h"
#include "level/hud/BirdAbilityInfoConfig.h"
#include "level/hud/LevelUI.h"
#include "level/hud/boosters/BoosterController.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/CustomBoosterFactory.h"
#include "level/hud/boosters/flowers/ContactChainSearch.h"
#include "level/hud/boosters/flowers/FlowerPushController.h"
#include "level/hud/boosters/menu/UIBoosterMenu.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/hud/start/LevelStartBoosterManager.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelLoader.h"
#include "level/model/LevelFactories.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/randomization/CoreLevelExtraMovesManager.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"
#include "level/model/randomization/WeightedLevelGoalRandomizationManager.h"
#include "level/objects/animation/FrogTargetSpriteConfig.h"
#include "level/objects/blocks/ScrewsVisualsController.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/smoke/SmokeCloudManager.h"
#include "level/presentation/audio/AudioPitchManager.h"
#include "level/presentation/camera/CameraShake.h"
#include "level/presentation/cheers/CheerManager.h"
#include "level/presentation/effects/FXManager.h"
#include "level/presentation/postprocess/PostProcessingStack.h"
#include "level/presentation/scenery/biomes/BiomeController.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/biomes/BiomeSpawner.h"
#include "level/presentation/scenery/grass/BiomeGrassSpawner.h"
#include "level/presentation/scenery/parallax/LevelParallax.h"
#include "level/presentation/scenery/spawners/BiomeItemSpawners.h"
#include "level/session/BirdListGeneration.h"
#include "level/session/LossOptimizerSetter.h"
#include "meta/economy/floaters/RewardObjectTargets.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/offers/InLevelOfferManager.h"
#include "services/analytics/TutorialsAnalytics.h"
#include "tools/cheats/CoreCheatManagerRelease.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTargetController.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "level/presentation/camera/CameraController.h"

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
    container.Bind<TutorialTargetController>().SelfOnly();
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
    container.Bind<CustomBoosterFactory>();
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
    if (m_coreGameParameters->Data().EnableLossOptimizer) container.Bind<LossOptimizerSetter>().InterfacesOnly();
    BindFactories(container);
    BindEventTokens(container);
    container.Bind<CoreCheatManagerRelease>();
    BindScenery(container);
    container.Bind<InLevelOfferManager>().Eager();
    container.Bind<MagicianPigManager>();
    container.Bind<FlowerPushController>();
    BindPopups(container);
    container.Bind<LevelStartBoosterManager>();
    container.Bind<CoreTutorialsAnalytics>().Eager();
}
