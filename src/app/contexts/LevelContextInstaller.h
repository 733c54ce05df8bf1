/*
 * Declares the installer of a level scene together with the references that its bindings are built
 * from. The scene parts, templates and data assets are set from outside, the injected services
 * come from the global context, and InstallBindings turns them all into bindings through the
 * private helpers.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/SceneInstaller.h"

// Forward declarations are enough for the Ref and Inject members below, and they spare users of
// this header the level's many headers. The source file includes the full types, which it needs
// for binding them.
class AngerMeterVisualsController;
class BiomeController;
class BiomeManager;
class BirdAbilityInfoConfig;
class BonfireEventManager;
class BonfireLevelSpawner;
class BoosterController;
class BoostersManager;
class CameraController;
class CameraShake;
class Cart;
class CheerManager;
class CoreGameParameters;
class ILevelBotManager;
class CoreLevel;
class FXManager;
class FrogTargetSpriteConfig;
class GameDatabase;
class GameManager;
class LevelExtraMovesManagerConfig;
class LevelGoalInfoConfig;
class LevelParallax;
class LevelRandomizationManagerConfig;
class LevelUI;
class PostProcessingStack;
class ScrewsVisualsController;
class ShopEventLevelSpawner;
class ShopEventManager;
class Sling;
class TutorialManager;
class UIBoosterMenu;
class UILevelGoals;

// Binds the services of one level. Every level start loads the scene anew, so none of them ever sees two levels.
class LevelContextInstaller : public SceneInstaller {
    DESCRIBED(LevelContextInstaller, SceneInstaller)

public:
    // Needs the injected members at the bottom of the class to be filled in before it is called.
    void InstallBindings(Container& container) override;

private:
    // The helpers are const: they read the references and write to the container alone, so the
    // installer looks the same after a level's setup as before.
    void BindConfiguration(Container& container) const;
    void BindSceneParts(Container& container) const;
    void BindPlay(Container& container) const;
    void BindEventTokens(Container& container) const;

    // The scene's own parts. One left unset is looked for in the scene.
    Ref<Sling> m_sling;
    // Each part from here to m_boosterController is also listed under OPTIONAL_FIELDS in the
    // source file. A new part needs an entry there, besides its line in BindSceneParts.
    Ref<AngerMeterVisualsController> m_angerMeterVisualsController;
    Ref<ScrewsVisualsController> m_screwsVisualsControlloer;
    Ref<Cart> m_cart;
    Ref<CameraShake> m_cameraShake;
    Ref<CoreLevel> m_coreLevel;
    Ref<CameraController> m_cameraController;
    Ref<LevelUI> m_ui;
    Ref<UILevelGoals> m_uiLevelGoals;
    Ref<UIBoosterMenu> m_uiBoosterMenu;
    Ref<FXManager> m_fxManager;
    Ref<PostProcessingStack> m_postProcessingStack;
    Ref<LevelParallax> m_levelParallax;
    Ref<BiomeController> m_biomeController;
    Ref<BoosterController> m_boosterController;

    // Templates, of which each level gets a copy.
    Ref<TutorialManager> m_tutorialManager;
    // Unlike the scene parts, the templates must be set, as there is no search to fall back on.
    Ref<CheerManager> m_cheerManager;
    Ref<GameManager> m_gameManager;
    Ref<BoostersManager> m_boostersManager;

    // Data assets, of which each level gets a copy.
    Ref<BiomeManager> m_biomeManager;
    Ref<LevelRandomizationManagerConfig> m_levelRandomizationManagerConfig;
    Ref<LevelExtraMovesManagerConfig> m_levelExtraMovesManagerConfig;
    Ref<BonfireLevelSpawner> m_bonfireLevelSpawner;
    Ref<ShopEventLevelSpawner> m_shopEventLevelSpawner;
    Ref<LevelGoalInfoConfig> m_levelGoalInfoConfig;
    Ref<BirdAbilityInfoConfig> m_birdAbilityInfoConfig;
    Ref<GameDatabase> m_gameDatabase;
    Ref<FrogTargetSpriteConfig> m_frogTargetSpriteConfig;

    // Read while the bindings are being made, to decide which optional services the level gets.
    // ILevelBotManager is an interface because the class behind it depends on the build.
    Inject<BonfireEventManager> m_bonfireEventManager;
    Inject<ShopEventManager> m_shopEventManager;
    Inject<CoreGameParameters> m_coreGameParameters;
    Inject<ILevelBotManager> m_levelBotManager;
};
