/*
 * Spreads the sprites of a flare along a line through the middle of the screen and fades them. In
 * each frame LensFlare finds the light's place in the viewport and how far colliders cover it, and
 * passes both results to its layers. A layer then places its sprite and lowers the alpha by the
 * light's distance from the middle.
 */
#include "level/presentation/scenery/light/LensFlare.h"

#include "core/util/geometry/OutlineUtils.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Rect Viewport{0, 0, 1, 1};
constexpr float OcclusionGain = 1.7f;
// So that the flare is gone just in the corners.
constexpr float CornerFade = 2.4f;

} // namespace

DESCRIBE(LensFlareLayer) {
    FIELDS(Distance, MaxAlpha);
}

DESCRIBE(LensFlare) {
    FIELDS(m_flareLayers, m_lightRadius, m_physicsAccuracy);
    OPTIONAL_FIELDS(m_camera, m_flareSprites);
}

void LensFlareLayer::UpdatePositionAndIntensity(Vector2 light, float intensity, const Camera& camera) {
    // Unclamped, since a distance above 1 lies beyond the middle: a light at (0.2, 0.5) with a
    // distance of 2 gives (0.8, 0.5).
    const Vector2 point = Math::LerpUnclamped(light, Viewport.Center(), Distance);
    GetTransform()->SetPosition({camera.ViewportToWorld(point), 0});

    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    sprite->SetEnabled(OutlineUtils::RectContainsPoint(Viewport, point) &&
                       OutlineUtils::RectContainsPoint(Viewport, light));
    sprite->SetAlpha(GetAlpha((light - Viewport.Center()) / Viewport.Extents()) * intensity);
}

float LensFlareLayer::GetAlpha(Vector2 lightFromCenter) const {
    // Full up to a length of 1, as at the middle of an edge. In a corner the length is about
    // 1.414, and 1 - 0.414 * 2.4 leaves less than 0.01 of MaxAlpha.
    return (1 - std::max((Math::Length(lightFromCenter) - 1) * CornerFade, 0.f)) * MaxAlpha;
}

void LensFlare::OnFrame() {
    const Ref<Camera> camera = m_camera ? m_camera : Camera::Main();
    if (!camera) return;
    const Vector2 light = camera->WorldToViewport(GetTransform()->Position2D());
    // A hit share of 0.3 leaves 1 - 0.51 = 0.49, which is squared below to about 0.24. From a
    // share of about 0.59 the flare is gone.
    const float clear = Math::Clamp01(1 - OcclusionGain * GetRayHitPercentage());
    for (const Ref<LensFlareLayer>& layer : m_flareLayers) {
        layer->UpdatePositionAndIntensity(light, clear * clear, *camera);
    }
}

// 1 for a collider over the light's middle, down to 0 for none within its radius.
float LensFlare::GetRayHitPercentage() const {
    const auto isHitWithin = [this](int step) {
        // The product with the float radius comes first, so this is no integer division. The
        // accuracy must be above zero.
        const float radius = m_lightRadius * step / m_physicsAccuracy;
        return !Physics::OverlapCircle(GetTransform()->Position2D(), radius, LayerMask::All(), 1).empty();
    };
    // The widest circle is tested first: a hit there means that the loop below ends at step
    // m_physicsAccuracy at the latest.
    if (!isHitWithin(m_physicsAccuracy)) return 0;
    int step = 1;
    while (!isHitWithin(step)) {
        ++step;
    }
    // With an accuracy of 10, a first hit at step 1 gives 1, and one at step 10 gives 0.1.
    return 1 - static_cast<float>(step - 1) / m_physicsAccuracy;
}
