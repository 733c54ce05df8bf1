/*
 * Keeps the list of running renderers and works out whether each is in view and with what
 * transform and material it draws. Each renderer remembers its index in the list so that it can
 * leave without a search; OnRunningChanged and ArrangeActive keep the two in step. DrawInto sets
 * the list's transform and material before it calls the subclass's Draw.
 */
#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace {

PerRun<std::vector<Renderer*>> s_active;

} // namespace

DESCRIBE(Renderer) {
    FIELD(m_material).Optional();
}

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

const std::vector<Renderer*>& Renderer::AllActive() {
    return *s_active;
}

void Renderer::ArrangeActive(std::vector<Renderer*>& order) {
    std::vector<Renderer*>& active = *s_active;
    // Only the number is checked: the caller must pass the same renderers, each once. After the
    // swap `order` holds the former arrangement.
    if (order.size() != active.size()) throw std::logic_error("Not all active renderers are arranged");
    active.swap(order);
    for (size_t index = 0; index < active.size(); ++index)
        active[index]->m_indexAmongActive = index;
}

void Renderer::OnRunningChanged(bool runs) {
    std::vector<Renderer*>& active = *s_active;
    if (runs) {
        m_indexAmongActive = active.size();
        active.push_back(this);
    } else {
        // The last renderer moves into the gap: with four running, when the one at index 1 leaves,
        // the one at index 3 takes index 1. If the leaver is itself the last, both assignments
        // change nothing before the pop.
        active.back()->m_indexAmongActive = m_indexAmongActive;
        active[m_indexAmongActive] = active.back();
        active.pop_back();
    }
}

void Renderer::OnParentChanged() {
    Sortable::OnParentChanged();
    // The new parent may lie under a canvas where the old one did not, or the reverse.
    m_isEmbedded.reset();
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    // These two are not chosen by cameras, so their bounds are not tested against any view.
    if (IsOverlay() || IsEmbedded()) return true;
    const Rect bounds = Bounds();
    const std::vector<Ref<Camera>> cameras = Camera::AllActive();
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const Camera* camera) { return IsDrawnBy(*camera) && camera->View().Overlaps(bounds); });
}

bool Renderer::IsDrawnBy(const Camera& camera) const {
    return camera.DrawsLayer(GetSceneObject()->Layer());
}

const std::string* Renderer::CameraLayer() const {
    return &GetSceneObject()->Layer();
}

bool Renderer::IsEmbedded() const {
    // Only a component that is awake hears of a new parent. A canvas never keeps an answer.
    if (m_isEmbedded && IsAwake()) return *m_isEmbedded;
    if (PaintsDescendants()) return false;
    // Inactive canvases count too, so the kept answer stays right when a canvas is switched on or
    // off.
    const auto above = GetComponentsInParent<Renderer>(Inactive::Include);
    m_isEmbedded =
        std::any_of(above.begin(), above.end(), [](const Renderer* renderer) { return renderer->PaintsDescendants(); });
    return *m_isEmbedded;
}

void Renderer::DrawInto(DrawList& list) {
    list.SetTransform(LocalToWorld());
    // The default material's plain shader reads no properties, so overrides without a material
    // would have no effect. OwnMaterial then makes one that uses the tinted shader.
    const bool needsProperties = !m_material && !m_overrides.IsEmpty();
    list.SetMaterial(needsProperties ? &OwnMaterial() : m_material.Get(), &m_overrides);
    Draw(list);
}

Material& Renderer::OwnMaterial() {
    // The second test notices a SetMaterial since the last call, and the material set then is
    // copied afresh. While the own one is still in place, it is returned with its changes.
    if (!m_ownMaterial || m_material != m_ownMaterial.get()) {
        m_ownMaterial = m_material ? m_material->Copy() : std::make_unique<Material>();
        m_material = m_ownMaterial.get();
    }
    return *m_ownMaterial;
}

Matrix Renderer::LocalToWorld() const {
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    // The scaling applies first, in the renderer's own space: a point at x = 0.5 counts as 40
    // before the object's transform.
    return IsEmbedded() ? toWorld * Matrix::Scaling({EmbeddedScale, EmbeddedScale, 1}) : toWorld;
}

void Renderer::OnCopiedFrom(const Object& original) {
    const auto& source = static_cast<const Renderer&>(original);
    m_overrides = source.m_overrides;
    // The copied pointer would still lead to the material that the original owns, so changes would
    // show on both and the pointer would depend on the original's lifetime. A shared material
    // stays shared.
    if (source.m_ownMaterial && m_material == source.m_ownMaterial.get()) OwnMaterial();
}
