/*
 * Keeps shader values in a list that is searched from the front by exact name, with one entry to a
 * name. Setters go through FindOrAdd; getters go through Find and supply a default without adding
 * an entry. Floats, ints and colours are all stored as vectors. An entry has room for both a
 * vector and a texture, and a texture's tiling is a separate vector entry under its suffixed name.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

constexpr std::string_view TilingSuffix = "_ST";

std::string TilingOf(std::string_view texture) {
    return std::string(texture).append(TilingSuffix);
}

} // namespace

// The defaults apply only where there is no entry at all. A name that was given just a texture has
// an entry whose vector reads as zero.
Vector4 MaterialProperties::GetVector(std::string_view name) const {
    if (const Entry* entry = Find(name)) return entry->value;
    if (name == MainColor) return Vector4(1);
    return name.ends_with(TilingSuffix) ? Vector4(1, 1, 0, 0) : Vector4(0);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return Color(value.x, value.y, value.z, value.w);
}

Ref<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : Ref<Texture>();
}

void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    FindOrAdd(name).value = value;
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    SetVector(name, Vector4(value.r, value.g, value.b, value.a));
}

void MaterialProperties::SetTexture(std::string_view name, Ref<Texture> texture) {
    FindOrAdd(name).texture = std::move(texture);
}

Vector2 MaterialProperties::TextureOffset(std::string_view name) const {
    const Vector4 tiling = GetVector(TilingOf(name));
    return {tiling.z, tiling.w};
}

Vector2 MaterialProperties::TextureScale(std::string_view name) const {
    return Vector2(GetVector(TilingOf(name)));
}

void MaterialProperties::SetTextureOffset(Vector2 offset, std::string_view name) {
    // Scale and offset share one vector, so the other half is read back first: setting the offset
    // (0.5, 0) on an unset tiling stores (1, 1, 0.5, 0).
    SetVector(TilingOf(name), Vector4(TextureScale(name), offset));
}

void MaterialProperties::SetTextureScale(Vector2 scale, std::string_view name) {
    SetVector(TilingOf(name), Vector4(scale, TextureOffset(name)));
}

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.name == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

// The reference holds only until another entry is added, which may move the vector's storage.
MaterialProperties::Entry& MaterialProperties::FindOrAdd(std::string_view name) {
    for (Entry& entry : m_entries) {
        if (entry.name == name) return entry;
    }
    m_entries.push_back({std::string(name), Vector4(0), nullptr});
    return m_entries.back();
}

// Each entry adds seven numbers: the name's hash, the bits of four components, the texture's
// address and its version. Entries go in the order in which they were first set, so the same
// values set in another order give another fingerprint.
void MaterialProperties::AddFingerprint(std::vector<uint64_t>& into) const {
    for (const Entry& entry : m_entries) {
        into.push_back(std::hash<std::string>{}(entry.name));
        for (int part = 0; part < 4; ++part)
            into.push_back(std::bit_cast<uint32_t>(entry.value[part]));
        const Texture* texture = entry.texture.Get();
        into.push_back(reinterpret_cast<uintptr_t>(texture));
        // The address alone would stay the same when a texture's picture changes in place.
        into.push_back(texture ? texture->Version() : 0);
    }
}
