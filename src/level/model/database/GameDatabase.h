/*
 * Gives the rest of a level one place to ask for shared assets and tuned numbers. OnContextStart
 * begins an asynchronous load, and its outcome shows in Initialized() or HasFailed(). Code that
 * waits for the database should watch both, as a failure never raises the first. The lookups and
 * formulas are const and leave the database's own state alone.
 */
#pragma once

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/ReactiveValue.h"
#include "engine/inject/Inject.h"
#include "level/model/BirdType.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabaseConfig.h"

class CoreGameParameters;
class IAddressableCache;
// Only declared here, so a caller of GetBirdTemplateConfig has to include the full definition
// itself.
struct BirdTemplateConfig;

// A level's shared assets and constants, and the formulas built on them. No level loads until it is initialised.
class GameDatabase : public DisposableDataAsset, public IStartable {
    DESCRIBED(GameDatabase, DisposableDataAsset)

public:
    enum class SlingTapActionType { None, NextBird, SwitchBirds };
    // Repeats the enumerators by hand; a new action has to be added to both lines.
    friend ENUM_NAMES(SlingTapActionType, None, NextBird, SwitchBirds);
    // Selects which of three sprite lists GetRandomHatchlingSprite reads.
    enum class HatchlingPart { Body, OpenEyes, ClosedEyes };

    void OnContextStart() override;
    const ReactiveValue<bool>& Initialized() const { return m_initialized; }
    bool HasFailed() const { return m_hasFailed; }

    const CoreLevelConfig& Config() const;
    // Dereferences the loaded record without a check, so call it only once Initialized() is true.
    // RescueHatchlings() has the same condition.
    const GameDatabaseConfig& Assets() const { return *m_gameDatabaseConfig; }
    // The still icons of rescued hatchlings, by the hatchling's body.
    const std::vector<Ref<SceneObject>>& RescueHatchlings() const { return m_gameDatabaseConfig->RescueHatchling; }
    SlingTapActionType SlingTapAction() const { return m_slingTapAction; }

    // These give nothing where there is no entry.
    Ref<Sprite> GetBirdSprite(BlockColor color) const;
    Ref<SceneObject> GetUIGoalTemplate(GoalType goal) const;
    BirdTemplateConfig GetBirdTemplateConfig(BirdType type) const;
    Ref<Sprite> GetRandomHatchlingSprite(HatchlingPart part, int index) const;

    Vector2 GetBirdReleaseForce(Vector3 drag) const;
    float ImpulseToDamage(float impulse) const;
    float GetDamageToSelfMultiplier(BlockMaterial material) const;
    float GetHitpointsMultiplier(BlockMaterial material) const;
    float GetMassMultiplier(BlockMaterial material) const;
    float GetDestructionPointsMaterialMultiplier(BlockMaterial material) const;

private:
    void LoadAssets();

    AssetReference m_gameDatabaseConfigAsset;
    SlingTapActionType m_slingTapAction = SlingTapActionType::None;
    // Null until the load succeeds.
    Ref<GameDatabaseConfig> m_gameDatabaseConfig;
    ReactiveValue<bool> m_initialized;
    // Set by the load's error callback, which leaves m_initialized false.
    bool m_hasFailed = false;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<IAddressableCache> m_addressableCache;
};
