/*
 * Holds the built-in shaders for the run, and compiles a shader's program when it is first asked
 * for with a given list of keywords.
 */
#include "engine/render/Shader.h"

#include "engine/base/PerRun.h"
#include "engine/render/internal/GlProgram.h"

namespace {

struct BuiltInShaders {
    Shader plain{"plain", "vec4 Shade() { return MainTexture(vUv) * vColor; }"};
    Shader tinted{"tinted", R"(
        vec4 Shade() { return MainTexture(vUv * _MainTex_ST.xy + _MainTex_ST.zw) * vColor * Premultiplied(_Color); })"};
};

PerRun<BuiltInShaders> s_builtIn;

} // namespace

Shader::Shader(std::string name, std::string source) : m_name(std::move(name)), m_source(std::move(source)) {}

// Defined here because destroying m_programs needs the whole of GlProgram, which the header only
// declares.
Shader::~Shader() = default;

const Shader& Shader::Plain() {
    return s_builtIn->plain;
}

const Shader& Shader::Tinted() {
    return s_builtIn->tinted;
}

const detail::GlProgram& Shader::Program(const std::vector<std::string>& keywords) const {
    // The list is the key as it stands, so the same keywords in another order make a second
    // program. Replacing a stale program ends references to the old one.
    std::unique_ptr<detail::GlProgram>& program = m_programs[keywords];
    if (!program || program->IsStale()) program = std::make_unique<detail::GlProgram>(m_name, m_source, keywords);
    return *program;
}
