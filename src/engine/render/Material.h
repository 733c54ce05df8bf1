#pragma once

#include "engine/reflect/Enum.h"
#include "engine/render/MaterialProperties.h"

#include <memory>

class Shader;

enum class BlendMode { Normal, Additive, Multiply, Screen, Opaque };
ENUM_NAMES(BlendMode, Normal, Additive, Multiply, Screen, Opaque)

// A shader with values for its uniforms, and a way to blend. One that is loaded by name is shared: a change shows on
// everything that draws with it, for the rest of the run. Whoever copies one owns the copy.
class Material : public Object, public MaterialProperties {
public:
    // With this property at `OutsideMask`, what is drawn shows only outside the mask that it sits in.
    static constexpr std::string_view MaskComparison = "_StencilComp";
    static constexpr int OutsideMask = 6;

    explicit Material(Ref<const Shader> shader = nullptr, std::string name = {});

    // What is drawn with when no material is given.
    static const Material& Default(BlendMode blend = BlendMode::Normal);
    std::unique_ptr<Material> Copy() const;

    const std::string& Name() const { return m_name; }
    const Shader& GetShader() const;
    BlendMode Blend() const { return m_blend; }
    void SetBlend(BlendMode blend) { m_blend = blend; }
    // How far the quad of a sprite whose edge is clear reaches beyond its picture, for a shader that paints there too:
    // left, bottom, right and top, in the renderer's units. It should stay within the atlas's padding of 4 pixels.
    const Vector4& Overhang() const { return m_overhang; }
    void SetOverhang(const Vector4& overhang) { m_overhang = overhang; }

    // The texture property as opaque as which the shader paints, with opaque vertex colours; empty when it says
    // nothing of that.
    const std::string& OpaqueAs() const { return m_opaqueAs; }
    void SetOpaqueAs(std::string property) { m_opaqueAs = std::move(property); }

    // Keywords are macros that the shader tests with #ifdef.
    const std::vector<std::string>& Keywords() const { return m_keywords; }
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

private:
    std::string m_name;
    Ref<const Shader> m_shader;
    BlendMode m_blend = BlendMode::Normal;
    Vector4 m_overhang{0, 0, 0, 0};
    std::string m_opaqueAs;
    std::vector<std::string> m_keywords;
};
