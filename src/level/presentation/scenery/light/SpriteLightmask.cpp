/*
 * Packs colours into the vertices of sprite meshes and keeps them up to date. Each mask builds its
 * mesh on waking, with its light and fog still blank. The group then sizes its packed arrays to
 * the largest mask, compares its colours with them every frame, and hands an array on only when
 * its colour has moved. A mask cuts what it gets to its own vertex count, keeps a copy and writes
 * that to the mesh. The masks need their meshes before the group starts, since it reads their
 * vertex counts only then.
 */
#include "level/presentation/scenery/light/SpriteLightmask.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

DESCRIBE(SpriteLightmask) {
    FIELDS(m_sprite, m_flipX, m_flipY);
    OPTIONAL_FIELDS(m_ambient, m_redChannel, m_greenChannel, m_fog);
}

DESCRIBE(SpriteLightmaskGroup) {
    FIELDS(m_sprites, m_ambient, m_redChannel, m_greenChannel, m_fog);
}

namespace {

constexpr float Tolerance = 1e-4f;

bool Near(float a, float b) {
    return std::abs(a - b) <= Tolerance;
}

// Copies the first entries, as many as the mask has vertices.
template <class T>
void Take(std::vector<T>& own, const std::vector<T>& packed, size_t count) {
    // The cap keeps the range inside a packed array that is too short, and the resize then pads
    // with default entries. For 4 vertices, 9 packed entries give the first 4, while 3 give those
    // 3 and one default.
    own.assign(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(std::min(count, packed.size())));
    own.resize(count);
}

} // namespace

void SpriteLightmask::OnAwake() {
    if (!m_sprite) return;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    renderer->SetTexture(m_sprite->GetTexture());
    Mesh& mesh = renderer->GetMesh();
    mesh.SetToSprite(*m_sprite);
    // The signs mirror about the mesh's own origin, so a sprite that lies off that origin swings
    // over to its other side.
    for (Vector3& position : mesh.positions) {
        position *= Vector3(m_flipX ? -1 : 1, m_flipY ? -1 : 1, 1);
    }
    // One mirror turns the triangles round.
    if (m_flipX != m_flipY) std::ranges::reverse(mesh.indices);
    // Each channel is filled to this length, so that it has one entry for every position even
    // before a colour arrives.
    const size_t count = mesh.positions.size();
    m_greenChannelData.assign(count, Vector4(0));
    m_fogData.assign(count, Color::Clear);
    mesh.tangents = m_greenChannelData;
    mesh.colors = m_fogData;
    // The lights wait for the group; until it has written them, the mesh carries none.
    for (std::vector<Vector2>* channel : {&m_redChannelData1, &m_redChannelData2, &m_ambientData1, &m_ambientData2}) {
        channel->assign(count, Vector2(0));
    }
    mesh.uv[1] = m_redChannelData1;
    mesh.uv[2] = m_redChannelData2;
    mesh.uv[3] = m_ambientData1;
    mesh.uv[4] = m_ambientData2;
}

// Null without a sprite or a renderer, which turns the setters into no-ops and the vertex count
// into 0.
Mesh* SpriteLightmask::GetMesh() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return m_sprite && renderer ? &renderer->GetMesh() : nullptr;
}

int SpriteLightmask::MeshVertexCount() const {
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->VertexCount() : 0;
}

void SpriteLightmask::SetAmbientColor(const std::vector<Vector2>& rg, const std::vector<Vector2>& ba) {
    Mesh* mesh = GetMesh();
    if (!mesh) return;
    Take(m_ambientData1, rg, mesh->positions.size());
    Take(m_ambientData2, ba, mesh->positions.size());
    mesh->uv[3] = m_ambientData1;
    mesh->uv[4] = m_ambientData2;
}

void SpriteLightmask::SetRedChannelData(const std::vector<Vector2>& rg, const std::vector<Vector2>& ba) {
    Mesh* mesh = GetMesh();
    if (!mesh) return;
    Take(m_redChannelData1, rg, mesh->positions.size());
    Take(m_redChannelData2, ba, mesh->positions.size());
    mesh->uv[1] = m_redChannelData1;
    mesh->uv[2] = m_redChannelData2;
}

void SpriteLightmask::SetGreenChannelData(const std::vector<Vector4>& rgba) {
    Mesh* mesh = GetMesh();
    if (!mesh) return;
    Take(m_greenChannelData, rgba, mesh->positions.size());
    mesh->tangents = m_greenChannelData;
}

void SpriteLightmask::SetFogData(const std::vector<Color>& colors) {
    Mesh* mesh = GetMesh();
    if (!mesh) return;
    Take(m_fogData, colors, mesh->positions.size());
    mesh->colors = m_fogData;
}

bool SpriteLightmaskGroup::Equals(Color color, Vector4 packed) {
    return Near(color.r, packed.x) && Near(color.g, packed.y) && Near(color.b, packed.z) && Near(color.a, packed.w);
}

// Alpha is not compared, so colours that differ only in it count as equal.
bool SpriteLightmaskGroup::Equals(Color color, Vector3 packed) {
    return Near(color.r, packed.x) && Near(color.g, packed.y) && Near(color.b, packed.z);
}

bool SpriteLightmaskGroup::Equals(Color color, Vector2 rg, Vector2 ba) {
    return Near(color.r, rg.x) && Near(color.g, rg.y) && Near(color.b, ba.x) && Near(color.a, ba.y);
}

bool SpriteLightmaskGroup::Equals(Color color, Color other) {
    return Equals(color, Vector4(other.r, other.g, other.b, other.a));
}

// A mask without a mesh counts as 0 vertices. Masks of 4, 9 and 0 vertices give arrays of 9.
void SpriteLightmaskGroup::Initialize() {
    int length = 0;
    for (const Ref<SpriteLightmask>& mask : m_sprites) {
        if (mask) length = std::max(length, mask->MeshVertexCount());
    }
    // The fog array stands for all six, which are sized together. With no vertices to serve, both
    // sides are 0 and the arrays stay empty.
    if (std::ssize(m_fogData) == length) return;
    const auto count = static_cast<size_t>(length);
    m_ambientData1.assign(count, Vector2(0));
    m_ambientData2.assign(count, Vector2(0));
    m_redChannelData1.assign(count, Vector2(0));
    m_redChannelData2.assign(count, Vector2(0));
    m_greenChannelData.assign(count, Vector4(0));
    m_fogData.assign(count, Color::Clear);
}

void SpriteLightmaskGroup::CheckChanges() {
    // The comparisons below read the first entry, which an empty array does not have.
    if (m_fogData.empty()) return;
    const auto forEachMask = [this](const auto& give) {
        for (const Ref<SpriteLightmask>& mask : m_sprites) {
            if (mask) give(*mask);
        }
    };
    // The first entry speaks for the whole array, as all entries are filled alike. It holds the
    // colour last handed out, not last frame's, so a slow drift adds up: at 0.00004 a frame, the
    // third frame's 0.00012 passes the tolerance and is sent. An ambient near zero at the start is
    // not sent, and the masks' own zeroes already match it.
    if (!Equals(m_ambient, m_ambientData1.front(), m_ambientData2.front())) {
        std::ranges::fill(m_ambientData1, Vector2(m_ambient.r, m_ambient.g));
        std::ranges::fill(m_ambientData2, Vector2(m_ambient.b, m_ambient.a));
        forEachMask([this](SpriteLightmask& mask) { mask.SetAmbientColor(m_ambientData1, m_ambientData2); });
    }
    if (!Equals(m_redChannel, m_redChannelData1.front(), m_redChannelData2.front())) {
        std::ranges::fill(m_redChannelData1, Vector2(m_redChannel.r, m_redChannel.g));
        std::ranges::fill(m_redChannelData2, Vector2(m_redChannel.b, m_redChannel.a));
        forEachMask([this](SpriteLightmask& mask) { mask.SetRedChannelData(m_redChannelData1, m_redChannelData2); });
    }
    if (!Equals(m_greenChannel, m_greenChannelData.front())) {
        std::ranges::fill(m_greenChannelData,
                          Vector4(m_greenChannel.r, m_greenChannel.g, m_greenChannel.b, m_greenChannel.a));
        forEachMask([this](SpriteLightmask& mask) { mask.SetGreenChannelData(m_greenChannelData); });
    }
    if (!Equals(m_fog, m_fogData.front())) {
        std::ranges::fill(m_fogData, m_fog);
        forEachMask([this](SpriteLightmask& mask) { mask.SetFogData(m_fogData); });
    }
}
