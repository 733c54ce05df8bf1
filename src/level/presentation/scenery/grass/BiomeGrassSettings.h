#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"

class SceneObject;

// One layer of grass, and where it grows. Lengths are world units.
struct BiomeGrassSettings {
    DESCRIBED(BiomeGrassSettings)

    struct RandomTemplateSetting {
        DESCRIBED(RandomTemplateSetting)

        Ref<SceneObject> Template;
        int Weight = 1;
        // Scales the strip's picture.
        float Width = 0.9f;
        // How far inside the ground's outline it runs.
        float Offset = 1;
    };

    // By weight. There must be one.
    const RandomTemplateSetting& SelectRandomTemplate() const;

    std::vector<RandomTemplateSetting> m_grassTemplates;
    // The least upward part of the ground's normal, and the sharpest turn of its outline in degrees.
    float m_angle = 0.9f;
    float m_steepAngle = 30;
    // The shortest strip, and the least distance between its points.
    float m_minDistance = 6;
    float m_pointDistributionDistance = 0.85f;
    float m_minimumGroundWidth = 2;
    float m_minimumGroundHeight = 2;
};
