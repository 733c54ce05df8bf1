/*
 * Gives the rest of the game one object to ask about the level. Its own state is small: the name,
 * type, difficulty and last move count set here, and two flags; the registries and level data are
 * read through the loader. During a load the loader writes the moves, difficulty, tag and type
 * back through the setters, so these are current before the first object is built. Init has to
 * come before a load, since it empties the loader's registries.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelBalancer.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObject.h"

class BiomeManager;
class BiomeSpawner;
class Cart;
class Checkpoint;
class CoreLevelExtraMovesManager;
class CoreLevelLoader;
class CoreLevelManager;
class CoreLevelRandomizationManager;
class FXManager;
class GameDatabase;
class GameEvent;
class ICoreCheatManager;
class LevelSummaryManager;
class LightReflectorComponent;
class TemplateManager;
struct LevelData;

// The root of the level scene, and the level's front door: it loads a level, knows its checkpoints and objects, and
// keeps its move count.
class CoreLevel : public SceneBehaviour {
    DESCRIBED(CoreLevel, SceneBehaviour)

public:
    using CheckpointMap = OrderedMap<int, Ref<Checkpoint>>;
    using LevelObjectMap = OrderedMap<int, Ref<LevelObject>>;

    // The scene loader calls these four, in this order.
    void Init();
    void UnloadCurrentLevel();
    // Throws when the database cannot be loaded.
    Routine WaitForGameDatabaseToLoad();
    // Ticks once the level is built, or fails.
    Observable<> LoadLevelAsync(const std::string& levelName, ::LevelType levelType,
                                const std::string& biomeOverride = {});
    // For a caller that already has the JSON. Unlike LoadLevelAsync, it neither records the
    // current level name nor prewarms effects.
    Observable<> LoadLevelFromJsonAsync(const std::string& levelName, ::LevelType levelType, const std::string& json,
                                        const std::string& biomeOverride = {});

    // True from the end of Init until the object is destroyed.
    bool IsInitialized() const { return initialized; }
    bool IsLoading() const;
    bool IsLoaded() const;
    bool DecorationSpawned() const { return decorationSpawned; }

    // To be called after the load is complete, as it reports the number of checkpoints.
    void LevelLoaded(::LevelType levelType, int seed);
    void StartCheckpoint(int checkpointId);

    const std::string& CurrentLevelName() const { return m_currentLevelName; }
    // Null while there is no level.
    const LevelData* CurrentLevelData() const;
    ::LevelType LevelType() const { return m_levelType; }
    void SetLevelType(::LevelType levelType) { m_levelType = levelType; }
    ::LevelDifficulty LevelDifficulty() const { return m_levelDifficulty; }
    void SetLevelDifficulty(::LevelDifficulty difficulty) { m_levelDifficulty = difficulty; }
    ::LevelDifficultyTag LevelDifficultyTag() const { return m_levelDifficultyTag; }
    // For an SLT level the loader passes Normal here, whatever tag the level carries.
    void SetLevelDifficultyTag(::LevelDifficultyTag tag) { m_levelDifficultyTag = tag; }

    // Asks the manager, so it is the number to use for the moves that are left.
    int CurrentMoveAmount() const;
    // The number last given to SetMoveCount. It follows every add, collect and consume as well,
    // since they all go through that method.
    int LevelDataMoveCount() const { return m_moveCount; }
    // These four send MovesAmountUpdated.
    void SetMoveCount(int moves);
    void AddMoveCount(int moves);
    void CollectExtraMove() { AddMoveCount(1); }
    void ConsumeMoveCount() { AddMoveCount(-1); }

    // By index, and by instance id.
    const CheckpointMap& CheckpointInstances() const;
    // Only objects that hold an id are in this map. An object in the scene whose id was already
    // taken is missing from it.
    const LevelObjectMap& LevelObjectInstances() const;
    const std::vector<Ref<SceneObject>>& SpriteShapesInstances() const;
    // Empty for an index that no checkpoint has.
    Ref<Checkpoint> GetCheckpoint(int index) const { return CheckpointInstances().GetOr(index); }
    // A component of the object with that instance id; empty for id 0, and when there is none.
    template <class T>
    Ref<T> GetLevelInstance(int instanceId) const {
        // The search itself is in the private overload, which works on type information. The
        // template only turns the result back into a typed reference.
        return Ref<T>::FromErased(GetLevelInstance(instanceId, TypeOf<T>()));
    }
    // The lightSourceId counts only if checkLightSource is true. The result is empty when no
    // reflector fits.
    Ref<LightReflectorComponent> GetLightReflectorWithOrderNumber(int checkpointIndex, int orderNumber,
                                                                  int lightSourceId, bool checkLightSource) const;

    // For what is made during play. They give the key that it has or gets.
    int AddLevelObjectInstance(const Ref<LevelObject>& levelObject);
    // A new checkpoint takes the lowest free index, so it may fill a gap and need not come last.
    int AddCheckpointInstance(const Ref<Checkpoint>& checkpoint);
    void RemoveLevelObjectInstance(const Ref<LevelObject>& levelObject);

    Ref<SceneObject> LevelRoot() const { return levelRoot; }
    // The leading colons are needed here and below, because inside the class the method's name
    // hides the type of the same name.
    Ref<::Cart> Cart() const { return cart; }
    Ref<CoreLevelLoader> LevelLoader() const { return m_loader; }
    Ref<CoreLevelManager> Manager() const { return m_coreLevelManager; }
    Ref<::TemplateManager> TemplateManager() const { return m_templateManager; }
    Ref<::BiomeManager> BiomeManager() const { return m_biomeManager; }
    Ref<ICoreCheatManager> CoreCheatManager() const { return m_coreCheatManager; }
    Ref<::CoreLevelRandomizationManager> CoreLevelRandomizationManager() const { return m_levelRandomize; }
    Ref<::CoreLevelExtraMovesManager> CoreLevelExtraMovesManager() const { return m_levelExtraMovesManager; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    // Reached through the public template. It logs why a lookup came back empty, except for id 0.
    RefBase GetLevelInstance(int instanceId, const TypeInfo& type) const;

    Ref<SceneObject> levelRoot;
    Ref<::Cart> cart;
    Ref<GameEvent> m_levelStartEvent;

    std::string m_currentLevelName;
    // A copy of the number last set here; the manager has the count that play goes by.
    int m_moveCount = 0;
    ::LevelType m_levelType = ::LevelType::Saga;
    ::LevelDifficulty m_levelDifficulty = ::LevelDifficulty::VeryEasy;
    ::LevelDifficultyTag m_levelDifficultyTag = ::LevelDifficultyTag::Normal;
    bool initialized = false;
    bool decorationSpawned = false;

    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CoreLevelLoader> m_loader;
    Inject<::CoreLevelRandomizationManager> m_levelRandomize;
    Inject<::CoreLevelExtraMovesManager> m_levelExtraMovesManager;
    // The optional injections can be empty, so test them before use, as Init does with the biome
    // spawner.
    InjectOptional<ICoreCheatManager> m_coreCheatManager;
    InjectOptional<BiomeSpawner> m_biomeSpawner;
    Inject<LevelSummaryManager> m_levelSummaryManager;
    Inject<::BiomeManager> m_biomeManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<::TemplateManager> m_templateManager;
    InjectOptional<FXManager> m_fxManager;
};
