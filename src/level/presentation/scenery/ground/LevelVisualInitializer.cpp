/*
 * Puts the active biome's ground look on the shared materials once both the biome and the game
 * database are there. Each subscription stores its part and calls LoadValues, which does nothing
 * until the other part has come, so their order does not matter. OnDestroy puts the stored
 * textures back.
 */
#include "level/presentation/scenery/ground/LevelVisualInitializer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "level/model/database/GameDatabase.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/ground/LevelGroundConfig.h"
#include "level/presentation/visuals/BlocksCommonVisualSetup.h"

DESCRIBE(LevelVisualInitializer) {
    FIELDS(m_blockVisuals);
    INJECTS(m_biomeManager, m_gameDatabase);
}

void LevelVisualInitializer::OnAwake() {
    m_blockVisuals->Apply();
}

void LevelVisualInitializer::OnStart() {
    m_biomeManager->ActiveSetting().Subscribe(this, [this](const Ref<BiomeSettings>& settings) {
        if (!settings) return;
        m_activeSettings = settings;
        LoadValues();
    });
    m_gameDatabase->Initialized().WhereTrue().Subscribe(this, [this] {
        m_groundMaterial = m_gameDatabase->Assets().GroundFillMaterial;
        m_groundBorderMaterial = m_gameDatabase->Assets().GroundBorderMaterial;
        LoadValues();
    });
}

void LevelVisualInitializer::LoadValues() {
    // Only the fill material is tested; the border's is assigned in the same callback.
    if (!m_groundMaterial || !m_activeSettings || !m_activeSettings->GroundConfig()) return;
    // Both textures are read before ApplyTo, which writes over them in the materials.
    m_previousTexture = m_groundMaterial->GetTexture("_WsTex");
    m_previousGradientMask = m_groundBorderMaterial->GetTexture("_GradMask");
    m_activeSettings->GroundConfig()->ApplyTo(*m_groundMaterial, *m_groundBorderMaterial);
}

void LevelVisualInitializer::OnDestroy() {
    // Null when LoadValues never got past its tests, and then the materials may be null as well.
    if (!m_previousTexture) return;
    m_groundMaterial->SetTexture("_WsTex", m_previousTexture);
    m_groundBorderMaterial->SetTexture("_WsTex", m_previousTexture);
    m_groundBorderMaterial->SetTexture("_GradMask", m_previousGradientMask);
}
