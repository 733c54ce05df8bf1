#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Camera;

// One sprite of a flare, on the line from the light through the middle of the screen.
class LensFlareLayer : public Behaviour {
    DESCRIBED(LensFlareLayer, Behaviour)
public:
    // The light's position is a point of the camera's viewport.
    void UpdatePositionAndIntensity(Vector2 light, float intensity, const Camera& camera);

private:
    float GetAlpha(Vector2 lightFromCenter) const;

    // 0 is on the light, 1 in the middle of the screen and 2 opposite the light.
    float Distance = 0;
    float MaxAlpha = 0.1f;
};

// A light whose flare fades towards the screen's corners, and dims while any collider lies over it.
class LensFlare : public Behaviour {
    DESCRIBED(LensFlare, Behaviour)

    void OnFrame() override;
    float GetRayHitPercentage() const;

    std::vector<Ref<LensFlareLayer>> m_flareLayers;
    Ref<Camera> m_camera;
    float m_lightRadius = 1;
    int m_physicsAccuracy = 10;
};
