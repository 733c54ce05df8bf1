#pragma once

#include <string>
#include <vector>

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"
#include "level/presentation/scenery/biomes/BiomeSettings.h"

class ILevelChapters;
class IAddressableCache;

// Knows the biomes, and loads the one that a level is played in. When that fails it falls back on the first biome, and
// then on no scenery at all, so settings always arrive.
class BiomeManager : public DisposableDataAsset {
    DESCRIBED(BiomeManager, DisposableDataAsset)
public:
    static constexpr const char* FallbackBiomeId = "AncientRuins01";
    static constexpr const char* EMPTY = "None";

    struct BiomeItem {
        DESCRIBED(BiomeItem)

        std::string m_id;
        AssetReference m_settings;
    };

    // How the items at one place of a checkpoint's frame are sorted and moved.
    struct BiomePlacementConfig {
        DESCRIBED(BiomePlacementConfig)

        BiomeForegroundPlacement m_placement = BiomeForegroundPlacement::None;
        std::string m_sortingLayerName;
        int m_sortingOrder = 0;
        Vector2 m_offset{0};
        // The room that the level editor's preview gives the items.
        float m_width = 0;
        float m_height = 0;
    };

    void LoadBiomeSettings(int levelNumber);
    void LoadBiomeSettings(const std::string& biomeId);
    // Replays its last value, which is empty while a biome is loading.
    Observable<Ref<BiomeSettings>> ActiveSetting() const { return m_biomeSettings; }
    void Clear() { m_biomeSettings.Emit({}); }
    void Dispose() override;

    void AddBiome(const std::string& id, AssetReference settings) { m_biomes.push_back({id, std::move(settings)}); }
    // "None" first, then every biome's id, for choosing one while laying out a level.
    std::vector<std::string> GetTypeIds() const;

    // Null for a placement without a rule.
    const BiomePlacementConfig* GetBiomePlacementItem(BiomeForegroundPlacement placement) const;

    Ref<SceneObject> BackgroundContainerTemplate() const { return m_backgroundContainerTemplate; }
    Ref<SceneObject> ItemStaticContainerTemplate() const { return m_itemStaticContainerTemplate; }
    Ref<SceneObject> ItemDynamicContainerTemplate() const { return m_itemDynamicContainerTemplate; }
    Ref<SceneObject> ItemCameraFollowContainerTemplate() const { return m_itemCameraFollowContainerTemplate; }
    Ref<SceneObject> LensFlareContainer() const { return m_lensFlareContainer; }

private:
    void LoadBiome(const BiomeItem& biome);
    void FallBack();

    std::vector<BiomeItem> m_biomes;
    std::vector<BiomePlacementConfig> m_biomePlacements;
    Ref<SceneObject> m_backgroundContainerTemplate;
    Ref<SceneObject> m_itemStaticContainerTemplate;
    Ref<SceneObject> m_itemDynamicContainerTemplate;
    Ref<SceneObject> m_itemCameraFollowContainerTemplate;
    Ref<SceneObject> m_lensFlareContainer;

    ReplaySubject<Ref<BiomeSettings>> m_biomeSettings;
    Lifetime m_pendingLoad;
    std::string m_selectedBiomeId;
    Ref<BiomeSettings> m_noScenery;

    Inject<ILevelChapters> m_chapterManager;
    Inject<IAddressableCache> m_addressableCache;
};
