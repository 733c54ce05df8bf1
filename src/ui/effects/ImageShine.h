#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Graphic.h"

class Material;

// Sweeps a band of light over the image beside it. The band's place runs from 1 to -1 across the picture.
class ImageShine : public Behaviour {
    DESCRIBED(ImageShine, Behaviour)

public:
    enum class Mode { OneWayReset, BackAndForth, SpinAndExpand };
    friend ENUM_NAMES(Mode, OneWayReset, BackAndForth, SpinAndExpand);

    ImageShine();
    ~ImageShine() override;

    void StartAnimation();
    // Puts the band aside; a running sweep goes on from where it was.
    void ResetValues();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void Advance(float seconds);
    Material& OwnMaterial();

    bool m_animateOnStart = false;
    // Unless set, the material "ImageShine".
    Ref<Material> m_shineMaterial;
    Mode m_shineMode = Mode::OneWayReset;
    // In radians.
    float m_shineRotation = -0.5f;
    float m_shineStrength = 1;
    float m_shineSpeed = 1;
    float m_shineWidth = 0.1f;
    float m_expandSpeed = 1;
    // A request that clips and data can make.
    bool Reset = false;

    bool m_isRunning = false;
    float m_shineLocation = 0;
    float m_currentShineWidth = 0;
    std::unique_ptr<Material> m_material;
};

// Lists shines for the code that plays them.
class UIShinesCollection : public Behaviour {
    DESCRIBED(UIShinesCollection, Behaviour)

public:
    const std::vector<Ref<ImageShine>>& UIShines() const { return m_uiShines; }

private:
    std::vector<Ref<ImageShine>> m_uiShines;
};

// Gives the four vertices of a plain picture beside it their corners as second coordinates.
class VertIndexAsUV1 : public Behaviour, public IMeshEffect {
    DESCRIBED(VertIndexAsUV1, Behaviour)

public:
    void ModifyMesh(std::span<Vertex> vertices) override;
};
