/*
 * Fills a level's container from three sources: parts of the scene, copies of templates and data
 * assets, and classes that the container makes itself. InstallBindings runs the helpers in turn
 * and adds single services between them. Some bindings depend on the state of injected global
 * services, namely the events, the loss optimizer and the bot, and that state is read once, while
 * binding. The token bindings need their order kept, because the last step of BindEventTokens
 * looks at what has been bound before it.
 */
#include "app/contexts/LevelContextInstaller.h"

#include "config/cheats/CoreCheatManagerRelease.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectTargets.h"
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
#include "level/hud/pause/IPausedTutorial.h"
#include "level/hud/start/LevelStartBoosterManager.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelLoader.h"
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
#include "level/presentation/scenery/biomes/BiomeMusicModifer.h"
#include "level/presentation/scenery/biomes/BiomeSpawner.h"
#include "level/presentation/scenery/grass/BiomeGrassSpawner.h"
#include "level/presentation/scenery/parallax/LevelParallax.h"
#include "level/presentation/scenery/spawners/BiomeItemSpawners.h"
#include "level/session/BirdListGeneration.h"
#include "level/session/LossOptimizerSetter.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/offers/InLevelOfferManager.h"
#include "tools/bots/LevelBot.h"
#include "tools/bots/LevelBotIngameController.h"
#include "tools/bots/LevelBotManager.h"
#include "tools/bots/LevelBotReporter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTargetController.h"
#include "tutorial/TutorialsAnalytics.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "level/presentation/camera/CameraController.h"

// These parts may be left unset in the scene, because BindSceneParts passes each of them through
// the helper that falls back to a search. A field that is used in any other way does not belong in
// this list.
DESCRIBE(LevelContextInstaller) {
    OPTIONAL_FIELDS(m_sling, m_angerMeterVisualsController, m_screwsVisualsControlloer, m_cart, m_cameraShake,
                    m_coreLevel, m_cameraController, m_ui, m_uiLevelGoals, m_uiBoosterMenu, m_fxManager,
                    m_postProcessingStack, m_levelParallax, m_biomeController, m_boosterController);
    // These have no fallback. The bindings call Get() on them directly and copy what they find, so
    // each has to be set in the scene, even the two event spawners, which are used only while
    // their event runs.
    FIELDS(m_tutorialManager, m_cheerManager, m_gameManager, m_boostersManager, m_biomeManager,
           m_levelRandomizationManagerConfig, m_levelExtraMovesManagerConfig, m_bonfireLevelSpawner,
           m_shopEventLevelSpawner, m_levelGoalInfoConfig, m_birdAbilityInfoConfig, m_gameDatabase,
           m_frogTargetSpriteConfig);
    // InstallBindings itself reads these four, so they must be injected before it runs, and they
    // must come from outside the container that it is filling.
    INJECTS(m_bonfireEventManager, m_shopEventManager, m_coreGameParameters, m_levelBotManager);
}

namespace {

// A fresh copy of the asset for this level, under its type and its interfaces.
template <class T>
Binding& BindAndQueue(Container& container, const Ref<T>& asset) {
    // Binding is all that happens here, whatever the name suggests about a queue. The binding is
    // returned so that a caller can add to it, as BindEventTokens does with Eager().
    return container.Bind<T>().FromCopyOf(asset.Get());
}

// Uses the part set in the scene if there is one, and otherwise has it looked for in the
// hierarchy. With m_cart set, for example, Cart is bound to that very object and under its own
// type only; with m_cart unset, the binding searches for a Cart and does not get the SelfOnly
// limit. Either way the caller gets the binding back and can go on chaining.
template <class T>
Binding& BindFromInstanceOrFallbackToHierarchy(Container& container, const Ref<T>& instance) {
    Binding& binding = container.Bind<T>();
    return instance ? binding.SelfOnly().FromInstance(instance.Get()) : binding.FromHierarchy();
}

void BindFactories(Container& container) {
    container.Bind<SceneObjectFactory>();
    container.Bind<BirdFactory>();
    container.Bind<ComponentFactory>();
    container.Bind<CustomBoosterFactory>();
}

// One spawner for each layer of the scenery, plus the music. They take no scene reference or asset
// here, so the container makes them, and what they need has to reach them by injection.
void BindScenery(Container& container) {
    container.Bind<BiomeSpawner>();
    container.Bind<BiomeBackgroundSpawner>();
    container.Bind<BiomeForegroundStaticItemSpawner>();
    container.Bind<BiomeForegroundCameraFollowSpawner>();
    container.Bind<BiomeForegroundDynamicItemSpawner>();
    container.Bind<BiomeGrassSpawner>();
    container.Bind<BiomeBehindCartItemSpawner>();
    container.Bind<BiomeLensFlareSpawner>();
    container.Bind<BiomeMusicModifer>();
}

} // namespace

// Each of these is a copy, so what a level changes in its configuration stays in that level and
// does not reach the asset or the next start. The remaining data assets are copied elsewhere: the
// game database in BindPlay and the event spawners in BindEventTokens.
void LevelContextInstaller::BindConfiguration(Container& container) const {
    BindAndQueue(container, m_levelRandomizationManagerConfig);
    BindAndQueue(container, m_levelExtraMovesManagerConfig);
    BindAndQueue(container, m_biomeManager);
    BindAndQueue(container, m_levelGoalInfoConfig);
    BindAndQueue(container, m_birdAbilityInfoConfig);
    BindAndQueue(container, m_frogTargetSpriteConfig);
}

void LevelContextInstaller::BindSceneParts(Container& container) const {
    BindFromInstanceOrFallbackToHierarchy(container, m_sling);
    BindFromInstanceOrFallbackToHierarchy(container, m_angerMeterVisualsController);
    BindFromInstanceOrFallbackToHierarchy(container, m_screwsVisualsControlloer);
    BindFromInstanceOrFallbackToHierarchy(container, m_cart);
    BindFromInstanceOrFallbackToHierarchy(container, m_cameraShake);
    // The level itself must come up without being asked for, whether it was set in the scene or
    // has to be searched for. Eager is therefore added to the returned binding, outside the
    // helper.
    BindFromInstanceOrFallbackToHierarchy(container, m_coreLevel).Eager();
    // The Camera binding in BindPlay resolves this controller and asks it for its current camera,
    // so a level without a CameraController has no Camera to inject either.
    BindFromInstanceOrFallbackToHierarchy(container, m_cameraController);
    BindFromInstanceOrFallbackToHierarchy(container, m_ui);
    BindFromInstanceOrFallbackToHierarchy(container, m_uiLevelGoals);
    BindFromInstanceOrFallbackToHierarchy(container, m_uiBoosterMenu);
    BindFromInstanceOrFallbackToHierarchy(container, m_fxManager);
    BindFromInstanceOrFallbackToHierarchy(container, m_postProcessingStack);
    BindFromInstanceOrFallbackToHierarchy(container, m_levelParallax);
    BindFromInstanceOrFallbackToHierarchy(container, m_biomeController);
    BindFromInstanceOrFallbackToHierarchy(container, m_boosterController);
}

// Binds the rules and helpers of play. Managers that come as templates are copied with
// FromTemplate, data with FromCopyOf, and plain classes are left to the container. SelfOnly and
// InterfacesOnly decide whether a service is asked for by class or by interface, so check the
// users before changing either.
void LevelContextInstaller::BindPlay(Container& container) const {
    container.Bind<InstigatorDamageAddendSetter>().InterfacesOnly();
    container.Bind<RewardObjectTargets>();
    container.Bind<GameDatabase>().FromCopyOf(m_gameDatabase.Get());
    container.Bind<BoostersManager>().FromTemplate(m_boostersManager.Get()).Eager();
    container.Bind<GrumbleMeterManager>();
    container.Bind<ContactChainSearch>();
    container.Bind<WeightedLevelGoalRandomizationManager>();
    container.Bind<AudioPitchManager>();
    container.Bind<BirdController>();
    container.Bind<SmokeCloudManager>();
    container.Bind<InputDragToShootImplementation>();
    container.Bind<LevelGoalManager>().InterfacesOnly();
    // Can be reached only through its interfaces, so no class can inject it by name. Eager makes
    // sure that it exists in the level all the same.
    container.Bind<TapToSpeedup>().InterfacesOnly().Eager();
    container.Bind<FineTuner>().SelfOnly();
    container.Bind<SafetyNet>().SelfOnly();
    // The bird list is a detail of BirdController, and no other class can have it injected.
    container.Bind<BirdListGeneration>().SelfOnly().OnlyInto<BirdController>();
    container.Bind<ChainManager>().SelfOnly();
    container.Bind<JointManager>().SelfOnly();
    container.Bind<AimLineVisualizer>().SelfOnly();
    container.Bind<FrogManager>().SelfOnly();
    // Transient gives a new loader for each request instead of a shared one, so nothing is carried
    // over from one load to the next. Only CoreLevel may receive it.
    container.Bind<CoreLevelLoader>().SelfOnly().Transient().OnlyInto<CoreLevel>();
    container.Bind<CoreLevelExtraMovesManager>().SelfOnly();
    container.Bind<CoreLevelRandomizationManager>();
    // The camera that the level shows itself through.
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container& scene) -> Object* { return scene.Resolve<CameraController>()->CurrentCamera(); });
    container.Bind<GameManager>().FromTemplate(m_gameManager.Get()).Eager();
    // In a level the tutorial manager also answers for IPausedTutorial. MenuContextInstaller binds
    // the same class without that interface, so code that is used in both scenes cannot count on
    // it.
    container.Bind<TutorialManager>()
        .OnlyAs<TutorialManager, IPausedTutorial, IMapTutorials>()
        .FromTemplate(m_tutorialManager.Get())
        .Eager();
    container.Bind<TutorialTargetController>().SelfOnly();
    container.Bind<CheerManager>().SelfOnly().FromTemplate(m_cheerManager.Get()).Eager();
}

// Only for the events that the player takes part in, as they stand when the level starts.
void LevelContextInstaller::BindEventTokens(Container& container) const {
    // A player outside the event gets neither the spawner nor its manager binding, so nothing in
    // the level may require BonfireLevelSpawner unconditionally.
    if (m_bonfireEventManager->IsParticipatingInEvent()) {
        BindAndQueue(container, m_bonfireLevelSpawner).Eager();
        // Both spawners ask for the same interface but need different managers, and OnlyInto tells
        // the two bindings apart. FromResolve passes on the manager that is already bound under
        // its class, so the level works with the global event state and not with a second object.
        container.Bind<ICollectionEventManager>()
            .SelfOnly()
            .FromResolve<BonfireEventManager>()
            .OnlyInto<BonfireLevelSpawner>();
    }
    ShopEventManager& shop = *m_shopEventManager;
    // Both conditions must hold: a participant who has bought everything gets no spawner, as there
    // is nothing left to spend tokens on. The order counts too, since the current event is looked
    // up only once participation is certain.
    if (shop.IsParticipatingInEvent() && ShopEventManager::HasPurchasesLeft(shop.CurrentEvent())) {
        BindAndQueue(container, m_shopEventLevelSpawner).Eager();
        container.Bind<ICollectionEventManager>()
            .SelfOnly()
            .FromResolve<ShopEventManager>()
            .OnlyInto<ShopEventLevelSpawner>();
    }
    // Has to stay behind both event blocks, because it asks what is bound at this moment and would
    // miss a requester that is added later. If nothing requests tokens, no distributor is bound.
    if (container.HasBinding<ITokenRequester>()) container.Bind<TokenDistributor>();
}

// Runs once for each level scene. Single bindings may be moved between the helpers with care, but
// whatever requests tokens must be bound before BindEventTokens.
void LevelContextInstaller::InstallBindings(Container& container) {
    BindConfiguration(container);
    BindSceneParts(container);
    BindPlay(container);
    BindFactories(container);
    container.Bind<CoreCheatManagerRelease>();
    BindScenery(container);
    container.Bind<InLevelOfferManager>().Eager();
    container.Bind<MagicianPigManager>();
    container.Bind<FlowerPushController>();
    BindPopups(container);
    // The flag is read here and not again, so a change to it during a level counts from the next
    // level start.
    if (m_coreGameParameters->Data().EnableLossOptimizer) container.Bind<LossOptimizerSetter>().InterfacesOnly();
    BindEventTokens(container);
    container.Bind<LevelStartBoosterManager>();
    container.Bind<CoreTutorialsAnalytics>().Eager();
    // Only once a tester has switched the bot on does anything of it come into a level.
    if (m_levelBotManager->BotInUse()) {
        container.Bind<BotBehaviour>();
        // Known only as LevelBotFactory. Code that wants a bot asks for that type and does not
        // learn which factory it has been given.
        container.Bind<CustomLevelBotFactory>().OnlyAs<LevelBotFactory>();
        container.Bind<LevelBotReporter>();
        container.Bind<LevelBotIngameController>().Eager();
    }
}
