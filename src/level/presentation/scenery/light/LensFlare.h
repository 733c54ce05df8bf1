#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Camera;
class Sprite;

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
    // Whether and when something last came over the light; the fade does not look at them.
    bool m_hasHit = false;
    float m_hitTime = 0;
};

// A light whose flare fades towards the screen's corners, and dims while any collider lies over it.
class LensFlare : public Behaviour {
    DESCRIBED(LensFlare, Behaviour)

    void OnFrame() override;
    float GetRayHitPercentage() const;

    // The pictures of the flare, kept with it for those who lay it out; the layers draw them.
    std::vector<Ref<Sprite>> m_flareSprites;
    std::vector<Ref<LensFlareLayer>> m_flareLayers;
    Ref<Camera> m_camera;
    float m_lightRadius = 1;
    int m_physicsAccuracy = 10;
};
