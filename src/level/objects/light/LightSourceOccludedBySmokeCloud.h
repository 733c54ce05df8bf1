#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/light/LightSourceComponent.h"

class MultiLineRenderer;
class SmokeCloudManager;

// In a level with smoke, draws a faint copy of the beam in front of it.
class LightSourceOccludedBySmokeCloud : public LevelObjectComponent {
    DESCRIBED(LightSourceOccludedBySmokeCloud, LevelObjectComponent)

public:
    void Setup() override;
    void Tick() override;

private:
    Ref<MultiLineRenderer> m_simplifiedLineRendererTemplate;
    Ref<Transform> m_overrideParent;
    Inject<SmokeCloudManager> m_smokeCloudManager;
    InjectSibling<LightSourceComponent> m_lightSourceComponent;
    Ref<MultiLineRenderer> m_spawnedLineRenderer;
    // The copy is made once, even if it goes.
    bool m_smokeCloudInitDone = false;
};
