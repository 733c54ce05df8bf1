#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Texture;

// Values for a shader's uniforms, by name. A material is such a set; a renderer may lay another over it.
// What is not set reads as zero, except for "_Color" and textures (white) and texture tilings (1, 1, 0, 0).
class MaterialProperties {
public:
    static constexpr std::string_view MainTexture = "_MainTex";
    static constexpr std::string_view MainColor = "_Color";

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = MainColor) const;
    Ref<Texture> GetTexture(std::string_view name = MainTexture) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value, 0, 0, 0)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);
    void SetColor(Color value) { SetColor(MainColor, value); }
    void SetTexture(std::string_view name, Ref<Texture> texture);

    // A texture's tiling is the vector of its name plus "_ST": the scale in x and y, the offset in z and w.
    Vector2 TextureOffset(std::string_view name = MainTexture) const;
    Vector2 TextureScale(std::string_view name = MainTexture) const;
    void SetTextureOffset(Vector2 offset, std::string_view name = MainTexture);
    void SetTextureScale(Vector2 scale, std::string_view name = MainTexture);

    // Adds to `into` numbers that differ wherever what a shader would be given differs, the textures' pictures
    // included.
    void AddFingerprint(std::vector<uint64_t>& into) const;

private:
    struct Entry {
        std::string name;
        Vector4 value{0, 0, 0, 0};
        Ref<Texture> texture;
    };

    const Entry* Find(std::string_view name) const;
    Entry& FindOrAdd(std::string_view name);

    std::vector<Entry> m_entries;
};
