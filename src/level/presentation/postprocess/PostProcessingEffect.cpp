/*
 * Runs one screen effect: OnAwake copies the material and builds the mesh, UpdateEffect ages the
 * effect and reports whether it is still going, and Render draws the mesh with the given picture.
 * Positions use the same range on both axes while sizes are measured by height, so the overlap
 * tests correct x by the screen's aspect.
 */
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
    if (m_material) m_materialInstance = m_material->Copy();
    UpdateProperties();
    switch (m_meshType) {
        case MeshBuilder::MeshType::SimpleQuad: MeshBuilder::BuildQuadMesh(m_mesh, 1); break;
        case MeshBuilder::MeshType::Quad: MeshBuilder::BuildQuadMesh(m_mesh, GridCells); break;
        case MeshBuilder::MeshType::Circular: MeshBuilder::BuildCircularMesh(m_mesh, DiscTiers); break;
        // Render takes m_customMesh for this type instead of the built one.
        case MeshBuilder::MeshType::Existing: break;
    }
}

bool PostProcessingEffect::UpdateEffect(float deltaTime) {
    // Without a lifetime the effect does not age and counts as still going.
    if (m_lifeTime <= 0) return true;
    m_effectTime += deltaTime;
    UpdateProperties();
    return !HasEnded();
}

void PostProcessingEffect::UpdateProperties() {
    m_materialPropertyBlock.SetFloat("_CenterX", m_position.x);
    m_materialPropertyBlock.SetFloat("_CenterY", m_position.y);
    m_materialPropertyBlock.SetFloat("_CurrentSize", CurrentSize());
    m_materialPropertyBlock.SetFloat("_MaxSize", m_maxSize);
    // The part of the life that has passed: 0.5 of 2 seconds gives 0.25. Without a lifetime it
    // stays 0, which also avoids dividing by zero.
    m_materialPropertyBlock.SetFloat("_EffectTime", m_lifeTime > 0 ? m_effectTime / m_lifeTime : 0);
}

void PostProcessingEffect::Render(DrawRecording& commandBuffer, Ref<Texture> picture) const {
    const Mesh* mesh = m_meshType == MeshBuilder::MeshType::Existing ? m_customMesh.Get() : &m_mesh;
    if (!mesh || !m_materialInstance || HasEnded()) return;
    MaterialProperties properties = m_materialPropertyBlock;
    properties.SetTexture(MaterialProperties::MainTexture, std::move(picture));
    // The copy takes the size of its effect just before it is drawn.
    properties.SetFloat("_CurrentSize", CurrentSize());
    properties.SetFloat("_Aspect", Screen::Aspect());
    commandBuffer.DrawMesh(*mesh, *m_materialInstance, properties);
}

Rect PostProcessingEffect::Rectangle() const {
    // At an aspect of 2, a size of 0.5 gives a rectangle 0.5 wide and 1 high, which is square on
    // screen.
    return Rect::FromCenter(m_position, Vector2(1 / Screen::Aspect(), 1) * (2 * CurrentSize()));
}

bool PostProcessingEffect::Overlaps(const PostProcessingEffect& other) const {
    if (m_meshType != MeshBuilder::MeshType::Circular || other.m_meshType != MeshBuilder::MeshType::Circular) {
        return Rectangle().Overlaps(other.Rectangle());
    }
    // Brings x to the scale of y: at an aspect of 2, centres 0.3 apart in x count as 0.6, so two
    // discs of size 0.25 do not touch.
    const Vector2 apart = (m_position - other.m_position) * Vector2(Screen::Aspect(), 1);
    return Math::Length(apart) <= CurrentSize() + other.CurrentSize();
}

void PostProcessingEffect::Dispose() {
    Destroy(GetSceneObject());
}
