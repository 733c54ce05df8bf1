#pragma once

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "level/presentation/postprocess/MeshBuilder.h"

class DrawRecording;

// A short effect over the level's picture. Its position runs from -1 to 1 across the screen, and its size is a half
// height in those units. Its shader places the mesh and reads the picture from "_MainTex".
class PostProcessingEffect : public Behaviour {
    DESCRIBED(PostProcessingEffect, Behaviour)

public:
    const std::string& EffectName() const { return m_effectName; }
    Vector2 Position() const { return m_position; }
    void SetPosition(Vector2 position) {
        m_position = position;
        UpdateProperties();
    }
    float MaxSize() const { return m_maxSize; }
    void SetMaxSize(float size) {
        m_maxSize = size;
        UpdateProperties();
    }
    float RelativeSize() const { return m_relativeSize; }
    void SetRelativeSize(float size) {
        m_relativeSize = size;
        UpdateProperties();
    }
    virtual float CurrentSize() const { return m_relativeSize * m_maxSize; }
    // Seconds; with 0 it never ends.
    float LifeTime() const { return m_lifeTime; }
    void SetLifeTime(float seconds) { m_lifeTime = seconds; }
    // Only an effect of the mesh type Existing takes one.
    void SetMesh(Ref<const Mesh> mesh) { m_customMesh = std::move(mesh); }

    // False once it has ended.
    bool UpdateEffect(float deltaTime);
    void Render(DrawRecording& commandBuffer, Ref<Texture> picture) const;
    Rect Rectangle() const;
    bool Overlaps(const PostProcessingEffect& other) const;
    void Dispose();

    // Whether the last picture drew it: of effects that overlap too many others, some are left out.
    bool IsRendering = false;

private:
    void OnAwake() override;
    // What its shader reads of where it is and how far along it is.
    void UpdateProperties();
    bool HasEnded() const { return m_lifeTime > 0 && m_effectTime >= m_lifeTime; }

    std::string m_effectName;
    Ref<Material> m_material;
    MeshBuilder::MeshType m_meshType = MeshBuilder::MeshType::SimpleQuad;
    Vector2 m_position{0};
    float m_maxSize = 0;
    float m_relativeSize = 1;
    float m_lifeTime = 0;

    float m_effectTime = 0;
    Mesh m_mesh;
    Ref<const Mesh> m_customMesh;
    // Its own, so that what one effect sets on it is not drawn by another.
    std::unique_ptr<Material> m_materialInstance;
    MaterialProperties m_materialPropertyBlock;
};

// Copies the picture under an effect, with a little to spare.
class PostProcessingEffectCopy : public PostProcessingEffect {
    DESCRIBED(PostProcessingEffectCopy, PostProcessingEffect)

public:
    float CurrentSize() const override { return Super::CurrentSize() + Margin; }

private:
    static constexpr float Margin = 0.005f;
};

class PostProcessingEffectFullScreen : public PostProcessingEffect {
    DESCRIBED(PostProcessingEffectFullScreen, PostProcessingEffect)

public:
    float CurrentSize() const override { return MaxSize(); }
};
