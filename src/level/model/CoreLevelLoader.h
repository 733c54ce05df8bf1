#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/model/CoreLevel.h"
#include "level/model/data/LevelData.h"

class CoreGameParameters;
class IAddressableCache;
class IInstigatorDamageAddendSetter;
class ILevelContentManager;
class ILevelMetaDataConfig;
class ISafetyNetTryCount;
class IntroManager;
class SceneObjectFactory;

// Turns a level file into checkpoints, ground and objects under the level's root, which is its only user. Physics
// stands still while it builds.
class CoreLevelLoader : public Object {
    DESCRIBED(CoreLevelLoader, Object)

public:
    void Init();
    // Ticks once when the level stands; fails for a level that is damaged in any way.
    Observable<> LoadLevelFromJsonAsync(const std::string& levelName, LevelType levelType, const std::string& json,
                                        const std::string& biomeOverride);
    void UnloadCurrentLevel();

    bool IsLoading() const { return isLoading; }
    bool IsLoaded() const { return currentLevelData && !isLoading; }
    const LevelData* CurrentLevelData() const { return currentLevelData ? &*currentLevelData : nullptr; }
    CoreLevel::CheckpointMap& CheckpointInstances() { return m_checkpoints; }
    CoreLevel::LevelObjectMap& LevelObjectInstances() { return m_levelObjects; }
    const std::vector<Ref<SceneObject>>& SpriteShapesInstances() const { return spriteShapesInstances; }
    Ref<IInstigatorDamageAddendSetter> InstigatorDamageAddendSetter() const { return m_instigatorDamageAddendSetter; }

    // Empty for one that the level does not use.
    Ref<SceneObject> GetTemplateForGuid(const std::string& guid) const { return LevelObjectTemplates.GetOr(guid); }
    // At the origin under `root`, at the template's own depth. Empty for no template.
    Ref<SceneObject> InstantiateTemplateToLevel(SceneObject* root, const SceneObject* original);
    Ref<SceneObject> InstantiateLevelObjectToLevel(SceneObject* root, const SceneObject* original) {
        return InstantiateTemplateToLevel(root, original);
    }

private:
    Routine InstantiateLevel(std::string levelName, LevelType levelType, std::string json);
    void ApplyLevelValues(const std::string& levelName, LevelType levelType);
    void BalanceMoves(const std::string& levelName, LevelType levelType);
    Routine LoadTemplates();
    template <class T>
    Ref<T> InstantiateAs(const std::string& guid, SceneObject* parent);
    void BuildCheckpoints();
    void BuildGround();
    void BuildObjects();
    void Register(const Ref<LevelObject>& object);
    void ResolveParentedObjects();
    void SetLevelData();
    void RunCallbacks();
    void PreloadAudioBanks();

    std::optional<LevelData> currentLevelData;
    bool isLoading = false;
    CoreLevel::CheckpointMap m_checkpoints;
    CoreLevel::LevelObjectMap m_levelObjects;
    std::vector<Ref<SceneObject>> spriteShapesInstances;
    OrderedMap<std::string, Ref<SceneObject>> LevelObjectTemplates;
    SubscriptionSlot m_bankPreload;

    Inject<CoreLevel> m_coreLevel;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ILevelMetaDataConfig> m_levelMetaData;
    Inject<CoreGameParameters> m_coreGameParameters;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<IAddressableCache> m_addressableCache;
    Inject<IntroManager> m_introManager;
    Inject<BiomeManager> m_biomeManager;
    Inject<IInstigatorDamageAddendSetter> m_instigatorDamageAddendSetter;
    Inject<ISafetyNetTryCount> m_safetyNetTryCount;
};
