#pragma once

#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class BiomeManager;
class BiomeSettings;
class GameDatabase;
class Material;
class Texture;

// Dresses the two shared ground materials for the active biome, and gives them their textures back when the level ends.
class LevelVisualInitializer : public Object, public IStartable, public IDisposable {
    DESCRIBED(LevelVisualInitializer, Object)
public:
    void OnContextStart() override;
    void Dispose() override;

private:
    void LoadValues();

    Ref<Material> m_groundMaterial;
    Ref<Material> m_groundBorderMaterial;
    Ref<BiomeSettings> m_activeSettings;
    Ref<Texture> m_previousTexture;
    Ref<Texture> m_previousGradientMask;

    Inject<BiomeManager> m_biomeManager;
    Inject<GameDatabase> m_gameDatabase;
};
