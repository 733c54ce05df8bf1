#include "ui/effects/ImageShine.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr float StartLocation = 1;
constexpr float SwingReach = 1.2f;
constexpr float WidestShine = 4;

} // namespace

DESCRIBE(ImageShine) {
    FIELDS(m_animateOnStart, m_shineMode, m_shineRotation, m_shineStrength, m_shineSpeed, m_shineWidth, m_expandSpeed,
           Reset);
    OPTIONAL_FIELDS(m_shineMaterial);
    METHODS(StartAnimation, ResetValues);
}

DESCRIBE(UIShinesCollection) {
    FIELDS(m_uiShines);
}

ImageShine::ImageShine() = default;
ImageShine::~ImageShine() = default;

Material& ImageShine::OwnMaterial() {
    if (!m_material) {
        m_material = (m_shineMaterial ? m_shineMaterial : AssetLibrary::Load<Material>("ImageShine"))->Copy();
        GetComponent<Image>()->SetMaterial(m_material.get());
    }
    return *m_material;
}

void ImageShine::OnEnable() {
    if (!GetComponent<VertIndexAsUV1>()) GetSceneObject()->AddComponent<VertIndexAsUV1>();
}

void ImageShine::OnStart() {
    // The band itself is placed by the corner index in the second UV set; the rectangle is there for shaders that
    // place it within the sprite's area of its atlas.
    if (const Ref<Image> image = GetComponent<Image>(); image && image->GetSprite()) {
        const Rect& uv = image->GetSprite()->Uv();
        OwnMaterial().SetVector("_UvRect", Vector4(uv.x, uv.y, uv.x + uv.width, uv.y + uv.height));
    }
    m_animateOnStart ? StartAnimation() : ResetValues();
}

void ImageShine::StartAnimation() {
    ResetValues();
    m_isRunning = true;
}

void ImageShine::ResetValues() {
    Material& material = OwnMaterial();
    material.SetFloat("_ShineLocation", StartLocation);
    material.SetFloat("_ShineWidth", m_shineWidth);
    material.SetFloat("_ShineRotation", m_shineRotation);
    material.SetFloat("_ShineStrength", m_shineStrength);
    m_currentShineWidth = m_shineWidth;
}

void ImageShine::OnFrame() {
    if (std::exchange(Reset, false)) {
        ResetValues();
    }
    if (m_isRunning) {
        Advance(Time::Delta());
        OwnMaterial().SetFloat("_ShineLocation", m_shineLocation);
        OwnMaterial().SetFloat("_ShineWidth", m_currentShineWidth);
    }
}

void ImageShine::Advance(float seconds) {
    if (m_shineMode == Mode::BackAndForth) {
        m_shineLocation = std::sin(static_cast<float>(Time::Now()) * m_shineSpeed) * SwingReach;
        return;
    }
    const bool expands = m_shineMode == Mode::SpinAndExpand;
    m_shineLocation -= m_shineSpeed * seconds;
    if (m_shineLocation < (expands ? -2 : -1)) {
        m_shineLocation = StartLocation;
        m_currentShineWidth = expands ? 0 : m_shineWidth;
    }
    if (expands) {
        m_currentShineWidth = std::min(m_currentShineWidth + m_expandSpeed * seconds, WidestShine);
    }
}

DESCRIBE(VertIndexAsUV1) {}

void VertIndexAsUV1::ModifyMesh(std::span<Vertex> vertices) {
    // Counted on from quad to quad, the corners of a sliced picture or of a rim run far past 1, and a shine drawn
    // across them shows as a sliver in one slice. Such a mesh already has each vertex's place in the picture.
    if (vertices.size() != 4) return;
    for (size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].uv1 = {static_cast<float>(index / 2), static_cast<float>((index / 2) ^ (index & 1))};
    }
}
