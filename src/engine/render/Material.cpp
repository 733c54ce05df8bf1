/*
 * Pairs a shader with property values, a blend mode and keywords, and makes copies that can be
 * changed without touching the original. Default makes one shared material for each blend mode on
 * first request and keeps it in the per-run map. A null shader pointer stands for the tinted
 * shader and is resolved at each GetShader call.
 */
#include "engine/render/Material.h"

#include "engine/base/PerRun.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

namespace {

PerRun<std::map<BlendMode, std::unique_ptr<Material>>> s_defaults;

} // namespace

Material::Material(Ref<const Shader> shader, std::string name) : m_name(std::move(name)), m_shader(std::move(shader)) {}

const Material& Material::Default(BlendMode blend) {
    std::unique_ptr<Material>& material = (*s_defaults)[blend];
    if (!material) {
        material = std::make_unique<Material>(&Shader::Plain(), "default");
        material->SetBlend(blend);
    }
    return *material;
}

std::unique_ptr<Material> Material::Copy() const {
    // The plain shader reads no properties, and a copy is made to be given some.
    const bool isPlain = m_shader == &Shader::Plain();
    // With a null shader the copy's GetShader returns the tinted shader in place of the plain one.
    auto copy = std::make_unique<Material>(isPlain ? nullptr : m_shader, m_name);
    // Assigns only the properties; the other members need their own lines below, and so would a
    // new one.
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->m_blend = m_blend;
    copy->m_overhang = m_overhang;
    copy->m_opaqueAs = m_opaqueAs;
    copy->m_keywords = m_keywords;
    return copy;
}

const Shader& Material::GetShader() const {
    return m_shader ? *m_shader : Shader::Tinted();
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::binary_search(m_keywords.begin(), m_keywords.end(), keyword);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first keeps a keyword set twice from being stored twice, and inserting at the lower
    // bound keeps the order that HasKeyword's binary search relies on.
    std::erase(m_keywords, keyword);
    if (enabled) m_keywords.emplace(std::lower_bound(m_keywords.begin(), m_keywords.end(), keyword), keyword);
}
