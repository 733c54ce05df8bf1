#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

// In the order of creation. One that is gone leaves null, until the next listing.
using Entry = std::pair<int, Renderer*>;
PerRun<std::vector<Entry>> s_renderers;

} // namespace

DESCRIBE(Renderer) {
    FIELD(m_material).Optional();
}

Renderer::Renderer() {
    s_renderers->emplace_back(InstanceId(), this);
}

Renderer::~Renderer() {
    std::vector<Entry>* renderers = s_renderers.IfMade();
    if (!renderers) return;
    const auto entry = std::ranges::lower_bound(*renderers, InstanceId(), {}, &Entry::first);
    if (entry != renderers->end() && entry->second == this) entry->second = nullptr;
}

std::vector<Renderer*> Renderer::AllActive() {
    std::erase_if(*s_renderers, [](const Entry& entry) { return !entry.second; });
    std::vector<Renderer*> active;
    active.reserve(s_renderers->size());
    for (const auto& [id, renderer] : *s_renderers) {
        if (renderer->Exists() && renderer->IsActiveAndEnabled()) active.push_back(renderer);
    }
    return active;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    if (IsOverlay() || IsEmbedded()) return true;
    const Rect bounds = Bounds();
    const std::vector<Ref<Camera>> cameras = Camera::AllActive();
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const Camera* camera) { return IsDrawnBy(*camera) && camera->View().Overlaps(bounds); });
}

bool Renderer::IsDrawnBy(const Camera& camera) const {
    return camera.DrawsLayer(GetSceneObject()->Layer());
}

bool Renderer::IsEmbedded() const {
    if (PaintsDescendants()) return false;
    // Only a component that is awake hears of a new parent.
    if (!m_isEmbedded || !IsAwake()) {
        const auto above = GetComponentsInParent<Renderer>(Inactive::Include);
        m_isEmbedded = std::any_of(above.begin(), above.end(),
                                   [](const Renderer* renderer) { return renderer->PaintsDescendants(); });
    }
    return *m_isEmbedded;
}

void Renderer::DrawInto(DrawList& list) {
    list.SetTransform(LocalToWorld());
    const bool needsProperties = !m_material && !m_overrides.IsEmpty();
    list.SetMaterial(needsProperties ? &OwnMaterial() : m_material.Get(), &m_overrides);
    Draw(list);
}

Material& Renderer::OwnMaterial() {
    if (!m_ownMaterial || m_material != m_ownMaterial.get()) {
        m_ownMaterial = m_material ? m_material->Copy() : std::make_unique<Material>();
        m_material = m_ownMaterial.get();
    }
    return *m_ownMaterial;
}

Matrix Renderer::LocalToWorld() const {
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    return IsEmbedded() ? toWorld * Matrix::Scaling({EmbeddedScale, EmbeddedScale, 1}) : toWorld;
}

void Renderer::OnCopiedFrom(const Object& original) {
    const auto& source = static_cast<const Renderer&>(original);
    m_overrides = source.m_overrides;
    if (source.m_ownMaterial && m_material == source.m_ownMaterial.get()) OwnMaterial();
}
