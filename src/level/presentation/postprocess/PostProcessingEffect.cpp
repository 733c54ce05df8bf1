#include "level/presentation/postprocess/PostProcessingEffect.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/Screen.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int GridCells = 50;
constexpr int DiscTiers = 25;

} // namespace

DESCRIBE(PostProcessingEffect) {
    FIELDS(m_effectName, m_material, m_meshType, m_position, m_maxSize, m_relativeSize, m_lifeTime);
}

DESCRIBE(PostProcessingEffectCopy) {}
DESCRIBE(PostProcessingEffectFullScreen) {}

void PostProcessingEffect::OnAwake() {
    switch (m_meshType) {
        case MeshBuilder::MeshType::SimpleQuad: MeshBuilder::BuildQuadMesh(m_mesh, 1); break;
        case MeshBuilder::MeshType::Quad: MeshBuilder::BuildQuadMesh(m_mesh, GridCells); break;
        case MeshBuilder::MeshType::Circular: MeshBuilder::BuildCircularMesh(m_mesh, DiscTiers); break;
        case MeshBuilder::MeshType::Existing: break;
    }
}

bool PostProcessingEffect::UpdateEffect(float deltaTime) {
    if (m_lifeTime > 0) m_effectTime += deltaTime;
    return !HasEnded();
}

void PostProcessingEffect::Render(DrawRecording& commandBuffer, Ref<Texture> picture) const {
    const Mesh* mesh = m_meshType == MeshBuilder::MeshType::Existing ? m_customMesh.Get() : &m_mesh;
    if (!mesh || HasEnded()) return;
    MaterialProperties properties;
    properties.SetTexture(MaterialProperties::MainTexture, std::move(picture));
    properties.SetFloat("_CenterX", m_position.x);
    properties.SetFloat("_CenterY", m_position.y);
    properties.SetFloat("_CurrentSize", CurrentSize());
    properties.SetFloat("_MaxSize", m_maxSize);
    properties.SetFloat("_Aspect", Screen::Aspect());
    properties.SetFloat("_EffectTime", m_lifeTime > 0 ? m_effectTime / m_lifeTime : 0);
    commandBuffer.DrawMesh(*mesh, *m_material, properties);
}

Rect PostProcessingEffect::Rectangle() const {
    return Rect::FromCenter(m_position, Vector2(1 / Screen::Aspect(), 1) * (2 * CurrentSize()));
}

bool PostProcessingEffect::Overlaps(const PostProcessingEffect& other) const {
    if (m_meshType != MeshBuilder::MeshType::Circular || other.m_meshType != MeshBuilder::MeshType::Circular) {
        return Rectangle().Overlaps(other.Rectangle());
    }
    const Vector2 apart = (m_position - other.m_position) * Vector2(Screen::Aspect(), 1);
    return Math::Length(apart) <= CurrentSize() + other.CurrentSize();
}

void PostProcessingEffect::Dispose() {
    Destroy(GetSceneObject());
}
