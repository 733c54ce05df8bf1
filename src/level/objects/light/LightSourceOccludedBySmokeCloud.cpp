/*
 * Spawns a second line renderer when the level's smoke is active, and copies the light source's
 * line into it on each tick while the source is active.
 */
#include "level/objects/light/LightSourceOccludedBySmokeCloud.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/objects/smoke/OccludedBySmokeCloud.h"
#include "level/objects/smoke/SmokeCloudManager.h"
#include "level/presentation/visuals/MultiLineRenderer.h"

#include <utility>

DESCRIBE(LightSourceOccludedBySmokeCloud) {
    FIELDS(m_simplifiedLineRendererTemplate);
    OPTIONAL_FIELDS(m_overrideParent);
    INJECTS(m_smokeCloudManager, m_lightSourceComponent);
}

void LightSourceOccludedBySmokeCloud::Setup() {
    Super::Setup();
    // The smoke test comes first, so the flag is set only when smoke is active. A Setup without
    // smoke leaves a later one free to spawn the copy.
    if (m_smokeCloudManager->IsActive() && !std::exchange(m_smokeCloudInitDone, true)) {
        m_spawnedLineRenderer = OccludedBySmokeCloud::SpawnInFront(m_simplifiedLineRendererTemplate->GetSceneObject(),
                                                                   *GetTransform(), m_overrideParent)
                                    ->GetComponent<MultiLineRenderer>();
        // The copy needs a line of its own, as Tick writes into it with CopyFrom.
        m_spawnedLineRenderer->SetLines({m_lightSourceComponent->NewLine()});
    }
}

void LightSourceOccludedBySmokeCloud::Tick() {
    if (m_spawnedLineRenderer && m_lightSourceComponent->IsActive()) {
        m_spawnedLineRenderer->Lines().front()->CopyFrom(*m_lightSourceComponent->MultiLineRenderer()->Lines().front());
    }
}
