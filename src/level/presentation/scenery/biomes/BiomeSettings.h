#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/DataAsset.h"
#include "level/model/randomization/RandomWeightedTemplateList.h"
#include "level/presentation/scenery/grass/BiomeGrassSettings.h"

class LevelGroundConfig;

enum class BiomeForegroundPlacement { None = -1, BottomLeft = 1, BehindCart, TopLeft, TopRight, BottomRight };
ENUM_NAMES(BiomeForegroundPlacement, None, BottomLeft, BehindCart, TopLeft, TopRight, BottomRight)

enum class BiomeBackgroundLayer {
    None = -1,
    BackgroundLayer1 = 1,
    BackgroundLayer2,
    BackgroundLayer3,
    BackgroundLayer4,
    BackgroundLayer5
};
ENUM_NAMES(BiomeBackgroundLayer, None, BackgroundLayer1, BackgroundLayer2, BackgroundLayer3, BackgroundLayer4,
           BackgroundLayer5)

// Only the level editor's previews tell the biomes apart by this.
enum class BiomeType { None = -1, AncientRuins01 = 1, Papercut01 };
ENUM_NAMES(BiomeType, None, AncientRuins01, Papercut01)

// What the settings of each kind of scenery item have in common: only that they are such settings.
struct IBiomeItemSettings {};

// A parallax speed is the share of the camera's way that the item goes along: 1 is infinitely far, 0 in the level.
struct BiomeBackgroundSettings : IBiomeItemSettings {
    DESCRIBED(BiomeBackgroundSettings)

    BiomeBackgroundLayer m_backgroundLayer = BiomeBackgroundLayer::None;
    float m_parallaxSpeed = 1;
    float m_zOffset = 0;
    Ref<SceneObject> m_templateToSpawn;
};

// One for each checkpoint. The offset runs left and up from the lower left corner of its frame.
struct BiomeDynamicItemSettings : IBiomeItemSettings {
    DESCRIBED(BiomeDynamicItemSettings)

    std::string m_id;
    RandomWeightedTemplateList m_templateToSpawn;
    float m_parallaxSpeed = 0;
    Vector2 m_offset{0};
    float m_zOffset = 0;
    // How the level's authors see it laid out; play draws each item as its template sorts it.
    float m_width = 0;
    std::string m_layerName;
    int m_layerOrder = 0;
};

// One for each checkpoint, at a corner of its frame or behind the cart.
struct BiomeForegroundStaticItemSettings : IBiomeItemSettings {
    DESCRIBED(BiomeForegroundStaticItemSettings)

    BiomeForegroundPlacement ForegroundPlacement() const { return m_placement; }

    BiomeForegroundPlacement m_placement = BiomeForegroundPlacement::None;
    float m_zOffset = 0;
    RandomWeightedTemplateList m_templateToSpawn;
};

struct BiomeForegroundCameraFollowItemSettings : IBiomeItemSettings {
    DESCRIBED(BiomeForegroundCameraFollowItemSettings)

    RandomWeightedTemplateList m_templateToSpawn;
};

// The scenery of one part of the world, and the name of its music.
class BiomeSettings : public DataAsset {
    DESCRIBED(BiomeSettings, DataAsset)
public:
    const std::string& AudioTheme() const { return m_audioTheme; }
    Ref<LevelGroundConfig> GroundConfig() const { return m_groundConfig; }
    const std::vector<BiomeGrassSettings>& Grass() const { return m_grass; }
    const std::vector<BiomeBackgroundSettings>& Background() const { return m_background; }
    const std::vector<BiomeForegroundStaticItemSettings>& ForegroundStaticItem() const {
        return m_foregroundStaticItem;
    }
    const std::vector<BiomeDynamicItemSettings>& DynamicItem() const { return m_dynamicItem; }
    const std::vector<BiomeForegroundCameraFollowItemSettings>& ForegroundCameraFollowItem() const {
        return m_foregroundCameraFollowItem;
    }
    float LensFlareParallaxSpeed() const { return m_lensFlareParallaxSpeed; }
    Ref<SceneObject> LensFlareTemplate() const { return m_lensFlareTemplate; }
    // The first of each, or null.
    const BiomeBackgroundSettings* GetBackground(BiomeBackgroundLayer layer) const;
    const BiomeDynamicItemSettings* GetDynamicForegroundItem(const std::string& id) const;

private:
    std::string m_audioTheme;
    Ref<LevelGroundConfig> m_groundConfig;
    std::vector<BiomeGrassSettings> m_grass;
    std::vector<BiomeBackgroundSettings> m_background;
    std::vector<BiomeForegroundStaticItemSettings> m_foregroundStaticItem;
    std::vector<BiomeDynamicItemSettings> m_dynamicItem;
    std::vector<BiomeForegroundCameraFollowItemSettings> m_foregroundCameraFollowItem;
    float m_lensFlareParallaxSpeed = 0.95f;
    Ref<SceneObject> m_lensFlareTemplate;
};
