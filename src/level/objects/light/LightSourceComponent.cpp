/*
 * Traces a light beam from reflector to reflector towards a target, lights what it meets and draws
 * it as a textured line. Loading the level gathers the elements to aim at. Each active tick with
 * physics on then turns the source to the first element, casts leg by leg, switches off what was
 * lost and draws the result. m_beam carries the traced points to DrawBeam and the end marker, and
 * m_previousReflectors holds what the last pass reached.
 */
#include "level/objects/light/LightSourceComponent.h"

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/objects/light/LightInterfaces.h"
#include "level/objects/light/LightReflectorComponent.h"
#include "level/objects/light/LightTargetComponent.h"

#include <algorithm>

namespace {

// Both the length of each cast and the length drawn for a leg that hits nothing.
constexpr float Reach = 100;
constexpr int MaxHits = 5;
constexpr int InitialPoints = 10;

} // namespace

DESCRIBE(LightSourceComponent) {
    FIELDS(lineRenderer, rayWidth, rayUVLength);
    OPTIONAL_FIELDS(lightTarget, endpointSprite);
    INJECTS(m_gameManager);
}

std::shared_ptr<MultiLineRenderer::Line> LightSourceComponent::NewLine() const {
    // The leading :: names the class, since inside this class the plain name is the accessor.
    return std::make_shared<::MultiLineRenderer::Line>(InitialPoints, rayWidth);
}

void LightSourceComponent::Setup() {
    Super::Setup();
    lineRenderer->SetLines({NewLine()});
    m_checkpointIndex = GetLevelObject()->CheckpointIndex();
}

bool LightSourceComponent::IsActive() const {
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    return checkpoint && checkpoint->Index() == m_checkpointIndex && checkpoint->IsReady();
}

void LightSourceComponent::FetchLightReflectors(const CoreLevel& level) {
    const int checkpointIndex = GetLevelObject()->CheckpointIndex();
    int reflectorCount = 0;
    Ref<LightTargetComponent> firstTarget;
    for (const auto& [id, object] : level.LevelObjectInstances()) {
        if (object && object->CheckpointIndex() == checkpointIndex) {
            reflectorCount += object->HasLevelComponent<LightReflectorComponent>() ? 1 : 0;
            firstTarget = firstTarget ? firstTarget : object->GetLevelComponent<LightTargetComponent>();
        }
    }
    m_connectedReflectors.clear();
    // Order numbers must run from 0 without gaps, as the count sets the last one asked for: 3
    // reflectors mean orders 0, 1 and 2.
    for (int order = 0; order < reflectorCount; ++order) {
        m_connectedReflectors.push_back(level.GetLightReflectorWithOrderNumber(
            checkpointIndex, order, GetLevelObject()->Data().instanceId, lightTarget.IsAlive()));
    }
    lightTarget = level.GetLevelInstance<LightTargetComponent>(m_lightTargetId);
    // The target named by id is preferred, then the first one met in this checkpoint. If there is
    // neither, the null entry is dropped in CalculatePosition.
    m_connectedReflectors.push_back(lightTarget ? lightTarget : firstTarget);
}

void LightSourceComponent::Tick() {
    if (!IsActive()) {
        return;
    }
    // With physics off the beam is not traced again, and the end marker stays at the last traced
    // point.
    if (m_gameManager->PhysicsSimulationOn()) {
        CheckConnection();
    }
    if (endpointSprite) {
        endpointSprite->SetPosition2D(GetLightBeamLastPosition());
    }
}

void LightSourceComponent::CheckConnection() {
    CalculatePosition();
}

void LightSourceComponent::CalculatePosition() {
    std::erase(m_connectedReflectors, nullptr);
    const Vector2 aim = m_connectedReflectors.empty()
                            ? Vector2(0, 1)
                            : Vector2(m_connectedReflectors.front()->Position()) - GetTransform()->Position2D();
    // Must precede tracing and drawing: a beam with nothing to aim at follows Up, and DrawBeam
    // converts its points with this transform.
    GetTransform()->SetRotation(Math::SignedAngle({0, 1}, aim));

    std::vector<Ref<IReflectable>> reached = CheckReflectors();
    // CheckReflectors has already lit all that is reached, so only elements lost since the last
    // pass are switched off here.
    for (const Ref<IReflectable>& element : m_previousReflectors) {
        if (element && std::ranges::find(reached, element) == reached.end()) {
            element->Activate(false);
        }
    }
    m_previousReflectors = std::move(reached);
    DrawBeam();
}

std::vector<Ref<IReflectable>> LightSourceComponent::CheckReflectors() {
    std::vector<Ref<IReflectable>> reached;
    m_beam = {GetTransform()->Position2D()};
    Vector2 direction(GetTransform()->Up());
    RayEnd end;
    // Whatever element a leg meets is lit, even if it is not the one aimed at, and the next leg
    // starts from it. Meeting one a second time ends the beam, so it cannot loop.
    for (const Ref<IReflectable>& aimedAt : m_connectedReflectors) {
        direction = Math::Normalized(Vector2(aimedAt->Position()) - m_beam.back());
        end = CastRay(m_beam.back(), direction, reached.empty() ? nullptr : reached.back());
        if (!end.element || std::ranges::find(reached, end.element) != reached.end()) {
            break;
        }
        reached.push_back(end.element);
        m_beam.emplace_back(end.element->Position());
        end.element->Activate(true);
    }
    const bool isAtTarget = !reached.empty() && reached.back().As<LightTargetComponent>();
    // With no hit the beam runs on for Reach. From (0, 0) by a reflector at (0, 10) to a block met
    // at (4, 10), m_beam becomes those three points.
    const Vector2 last = end.point.value_or(m_beam.back() + direction * Reach);
    if (!isAtTarget && (reached.empty() || !Math::Approximately(last, m_beam.back()))) {
        m_beam.push_back(last);
    }
    return reached;
}

LightSourceComponent::RayEnd LightSourceComponent::CastRay(Vector2 start, Vector2 direction,
                                                           const Ref<IReflectable>& from) const {
    static const LayerMask InTheWay{"Reflector", "Block", "AdditionalBlock", "Chain", "Rope", "OnlyBlockCollision"};
    for (const CastHit& hit : Physics::CircleCastAll(start, rayWidth / 2, direction, Reach, InTheWay, MaxHits)) {
        const auto element = hit.collider->GetComponent<IReflectable>();
        if (!element) {
            // The circle's centre lies on the beam's middle line, while the contact point may be
            // off to one side.
            return {nullptr, hit.centre};
        }
        // A leg starts at the position of the element it leaves, so that element's own collider
        // may be hit and has to be passed over.
        if (element != from) {
            return {element, hit.point};
        }
    }
    return {};
}

// The texture runs along the beam. Only a change in the number of points lays it out anew; until then only the end's
// offset follows the moving end.
void LightSourceComponent::DrawBeam() {
    ::MultiLineRenderer::Line& line = *lineRenderer->Lines().front();
    const int count = std::min(static_cast<int>(m_beam.size()), ::MultiLineRenderer::Line::MaxPoints);
    const bool isNewCount = count != line.SegmentCount();
    line.SetSegmentCount(count);
    for (int index = 0; index < count; ++index) {
        line.SetPosition(index, Vector2(GetTransform()->InverseTransformPoint({m_beam[index], 0})));
    }
    if (isNewCount && count > 0) {
        line.SetUVOffset(0, 0);
        m_lastLength = 0;
        // With rayUVLength 2 and legs of 4, 6 and 3, the inner points get offsets 2 and 5, and
        // m_lastLength ends at 10. The last point then gets (10 + 3) / 2 = 6.5, or 7.5 once the
        // last leg has grown to 5.
        for (int index = 1; index < count - 1; ++index) {
            m_lastLength += Math::Distance(m_beam[index - 1], m_beam[index]);
            line.SetUVOffset(index, m_lastLength / rayUVLength);
        }
    }
    if (count > 1) {
        line.SetUVOffset(count - 1,
                         (m_lastLength + Math::Distance(m_beam[count - 2], m_beam[count - 1])) / rayUVLength);
    }
    lineRenderer->SetEnabled(count > 0);
}
