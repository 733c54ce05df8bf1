#pragma once

#include "engine/base/Vector.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/presentation/visuals/MultiLineRenderer.h"

#include <optional>
#include <vector>

class CoreLevel;
class GameManager;
class IReflectable;
class LightTargetComponent;

// Sends a beam to the reflectors of its checkpoint, in their order, and on to a target. What it reaches is lit; blocks,
// chains and ropes cut it.
class LightSourceComponent : public LevelObjectComponent,
                             public ILevelDataLoaded,
                             public DataProvider<LightSourceComponentData> {
    DESCRIBED(LightSourceComponent, LevelObjectComponent)

public:
    Ref<LightTargetComponent> LightTarget() const { return lightTarget; }
    Ref<::MultiLineRenderer> MultiLineRenderer() const { return lineRenderer; }
    // One as wide as the beam.
    std::shared_ptr<::MultiLineRenderer::Line> NewLine() const;
    float RayWidth() const { return rayWidth; }
    // While its checkpoint is the one being played.
    bool IsActive() const;
    Vector2 GetLightBeamLastPosition() const { return m_beam.empty() ? GetTransform()->Position2D() : m_beam.back(); }

    void Setup() override;
    void Tick() override;
    void OnLevelDataLoaded(CoreLevel& level) override { FetchLightReflectors(level); }

private:
    // How one leg of the beam ended.
    struct RayEnd {
        Ref<IReflectable> element;
        std::optional<Vector2> point;
    };

    void ApplyData(const LightSourceComponentData& data) override { m_lightTargetId = data.lightTargetId; }
    void FillData(LightSourceComponentData& data) override { data.lightTargetId = m_lightTargetId; }
    void FetchLightReflectors(const CoreLevel& level);
    void CheckConnection();
    // Aims, walks the elements and draws the beam.
    void CalculatePosition();
    // Traces the beam into m_beam, and gives what it reached.
    std::vector<Ref<IReflectable>> CheckReflectors();
    RayEnd CastRay(Vector2 start, Vector2 direction, const Ref<IReflectable>& from) const;
    void DrawBeam();

    Ref<LightTargetComponent> lightTarget;
    Ref<::MultiLineRenderer> lineRenderer;
    float rayWidth = 1;
    // The length of beam that the texture covers once.
    float rayUVLength = 1;
    Ref<Transform> endpointSprite;
    Inject<GameManager> m_gameManager;

    int m_lightTargetId = 0;
    int m_checkpointIndex = 0;
    // The reflectors in order, then the target.
    std::vector<Ref<IReflectable>> m_connectedReflectors;
    std::vector<Ref<IReflectable>> m_previousReflectors;
    // In the world.
    std::vector<Vector2> m_beam;
    // The beam's length up to its next-to-last point, when the points were last laid out.
    float m_lastLength = 0;
};
