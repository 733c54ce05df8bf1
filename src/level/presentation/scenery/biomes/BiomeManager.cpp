/*
 * Turns a biome id into settings that subscribers receive. A load first empties the published
 * value, then releases the cached settings of other biomes and requests its own; success publishes
 * them and announces their audio theme, and failure moves on to the fallback biome or to empty
 * settings.
 */
#include "level/presentation/scenery/biomes/BiomeManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "level/model/ILevelChapters.h"

DESCRIBE(BiomeManager) {
    FIELDS(m_biomes, m_biomePlacements, m_backgroundContainerTemplate, m_itemStaticContainerTemplate,
           m_itemDynamicContainerTemplate, m_itemCameraFollowContainerTemplate, m_lensFlareContainer);
    STATE(m_selectedBiomeId);
    INJECTS(m_chapterManager, m_addressableCache);
}

DESCRIBE(BiomeManager::BiomeItem) {
    FIELDS(m_id, m_settings);
}

DESCRIBE(BiomeManager::BiomePlacementConfig) {
    FIELDS(m_placement, m_sortingLayerName, m_sortingOrder, m_offset);
    OPTIONAL_FIELDS(m_width, m_height);
}

void BiomeManager::LoadBiomeSettings(int levelNumber) {
    LoadBiomeSettings(m_chapterManager->GetBiomeIdByLevel(levelNumber));
}

void BiomeManager::LoadBiomeSettings(const std::string& biomeId) {
    Clear();
    // Drops the earlier load, so that a late result does not publish the wrong biome.
    m_pendingLoad.Reset();
    // Set before the search because FallBack compares it: with an old id left here, a missing
    // fallback biome would make the two methods call each other without end.
    m_selectedBiomeId = biomeId;
    const auto biome = std::ranges::find(m_biomes, biomeId, &BiomeItem::m_id);
    if (biome != m_biomes.end()) return LoadBiome(*biome);
    Debug::LogErrorFormat("There is no biome '{0}'", biomeId);
    FallBack();
}

void BiomeManager::LoadBiome(const BiomeItem& biome) {
    for (const BiomeItem& other : m_biomes) {
        const std::string& key = other.m_settings.RuntimeKey();
        // Compares settings, not ids, so an asset shared by two biomes stays cached. Automatic
        // release is disabled for the load below, so old settings are let go here.
        if (other.m_settings != biome.m_settings && m_addressableCache->IsCached(key)) m_addressableCache->Release(key);
    }
    const auto publish = [this](const Ref<BiomeSettings>& settings) {
        m_biomeSettings.Emit(settings);
        EventManager::Send(Event_OnBiomeLoaded(settings->AudioTheme(), false));
    };
    const auto fail = [this](const StreamError& error) {
        Debug::LogException(std::runtime_error(error.Message()));
        FallBack();
    };
    m_addressableCache->LoadAsset<BiomeSettings>(biome.m_settings, AutoRelease::Disabled)
        .Subscribe(m_pendingLoad, publish, fail);
}

// A failing biome leads to the fallback, and a failing fallback to one empty settings object, kept
// for reuse and published without the loaded event.
void BiomeManager::FallBack() {
    if (m_selectedBiomeId != FallbackBiomeId) return LoadBiomeSettings(FallbackBiomeId);
    if (!m_noScenery) m_noScenery = DataAsset::Create<BiomeSettings>();
    m_biomeSettings.Emit(m_noScenery);
}

void BiomeManager::Dispose() {
    // The load ends before the value is cleared, so it cannot fill it again, and the value is
    // cleared before the empty settings it may hold are destroyed.
    m_pendingLoad.End();
    Clear();
    Destroy(m_noScenery);
    Super::Dispose();
}

const BiomeManager::BiomePlacementConfig* BiomeManager::GetBiomePlacementItem(
    BiomeForegroundPlacement placement) const {
    const auto rule = std::ranges::find(m_biomePlacements, placement, &BiomePlacementConfig::m_placement);
    return rule == m_biomePlacements.end() ? nullptr : &*rule;
}

std::vector<std::string> BiomeManager::GetTypeIds() const {
    std::vector<std::string> ids{EMPTY};
    for (const BiomeItem& biome : m_biomes) {
        ids.push_back(biome.m_id);
    }
    return ids;
}
