/*
 * Draws a random points gain when the object is set up, and sends out anger particles from its
 * place when it is destroyed. The particles depend on the feature, the cheats, the game state and
 * the meter, which are asked at the moment of destruction.
 */
#include "level/flow/collectables/GrumbleMeterComponent.h"

#include "config/cheats/ICheatManager.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/Feature.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(GrumbleMeterComponent) {
    FIELDS(m_angerMeterConfigId, m_grumbleMeterPointsRange);
    INJECTS(m_feature, m_cheatManager, m_grumbleMeterManager, m_gameManager, m_coreParams);
}

void GrumbleMeterComponent::Setup() {
    Super::Setup();
    Vector2 range{0};
    const auto& config = m_coreParams->Data().AngerMeterPointsConfig;
    // The object's own range serves only when the config has none for its id.
    if (!config.GetAngerMeterPointsRange(m_angerMeterConfigId, range)) range = m_grumbleMeterPointsRange;
    m_grumbleMeterPointsGain = Random::Range(range.x, range.y);
}

void GrumbleMeterComponent::OnDestroyed() {
    constexpr int MostParticles = 6;
    if (!m_feature->IsEnabled(Feature::GrumbleMeter) || m_cheatManager->HideAngerVfx()) return;
    if (m_gameManager->GameState() == GameState::RollToNextCheckpoint) return;
    // A meter that is full or may not charge gets no particles.
    if (m_grumbleMeterManager->GrumbleMeterChargeDisabled() || m_grumbleMeterManager->IsGrumbleMeterCharged()) return;
    m_grumbleMeterManager->SpawnAngerParticle(GetTransform()->Position(), MostParticles);
}
