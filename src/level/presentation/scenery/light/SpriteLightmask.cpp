#include "level/presentation/scenery/light/SpriteLightmask.h"

#include "core/util/geometry/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

DESCRIBE(SpriteLightmask) {
    FIELDS(m_sprite, m_flipX, m_flipY);
}

DESCRIBE(SpriteLightmaskGroup) {
    FIELDS(m_sprites, m_ambient, m_redChannel, m_greenChannel, m_fog);
}

bool LightmaskColors::AlmostEquals(const LightmaskColors& other) const {
    const auto matches = [&](Color LightmaskColors::*color) {
        return Math::AlmostEqual(ColorExtensions::Distance(this->*color, other.*color), 0);
    };
    return matches(&LightmaskColors::ambient) && matches(&LightmaskColors::redChannel) &&
           matches(&LightmaskColors::greenChannel) && matches(&LightmaskColors::fog);
}

void SpriteLightmask::OnAwake() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    renderer->SetTexture(m_sprite->GetTexture());
    Mesh& mesh = renderer->GetMesh();
    mesh.SetToSprite(*m_sprite);
    for (Vector3& position : mesh.positions) {
        position *= Vector3(m_flipX ? -1 : 1, m_flipY ? -1 : 1, 1);
    }
}

void SpriteLightmask::SetColors(const LightmaskColors& colors) {
    Mesh& mesh = GetComponent<MeshRenderer>()->GetMesh();
    const size_t count = mesh.positions.size();
    const auto spread = [&](Color color, int firstSet) {
        mesh.uv[firstSet].assign(count, {color.r, color.g});
        mesh.uv[firstSet + 1].assign(count, {color.b, color.a});
    };
    spread(colors.redChannel, 1);
    spread(colors.ambient, 3);
    const Color green = colors.greenChannel;
    mesh.tangents.assign(count, {green.r, green.g, green.b, green.a});
    mesh.colors.assign(count, colors.fog);
}

void SpriteLightmaskGroup::CheckChanges() {
    const LightmaskColors colors{m_ambient, m_redChannel, m_greenChannel, m_fog};
    if (m_written && m_written->AlmostEquals(colors)) return;
    m_written = colors;
    for (const Ref<SpriteLightmask>& mask : m_sprites) {
        mask->SetColors(colors);
    }
}
