#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BiomeManager;
class BiomeSettings;
class BlocksCommonVisualSetup;
class GameDatabase;
class Material;
class Texture;

// Dresses the two shared ground materials for the active biome, and gives them their textures back when the level ends.
// It also sees to the common look of the blocks.
class LevelVisualInitializer : public Behaviour {
    DESCRIBED(LevelVisualInitializer, Behaviour)
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadValues();

    Ref<BlocksCommonVisualSetup> m_blockVisuals;

    Ref<Material> m_groundMaterial;
    Ref<Material> m_groundBorderMaterial;
    Ref<BiomeSettings> m_activeSettings;
    Ref<Texture> m_previousTexture;
    Ref<Texture> m_previousGradientMask;

    Inject<BiomeManager> m_biomeManager;
    Inject<GameDatabase> m_gameDatabase;
};
