#pragma once

#include "engine/scene/Behaviour.h"

class LineRenderer;
class Material;

// Tells the sky's material where the camera is.
class SkyBackgroundMaterialController : public Behaviour {
    DESCRIBED(SkyBackgroundMaterialController, Behaviour)

    void OnLateFrame() override;

    Ref<Material> m_mat;
};

// Scrolls the texture along the line beside it, and along every other line of that material.
class ImpeccableMovingTexture : public Behaviour {
    DESCRIBED(ImpeccableMovingTexture, Behaviour)

    void OnFrame() override;
    void OnDestroy() override { SetOffset(0); }
    void SetOffset(float offset) const;

    float m_scrollSpeed = 3;
    float m_time = 0;
};
