#pragma once

#include "engine/base/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace detail {
class GlProgram;
}

// The GLSL of a *.glsl asset: uniforms and a function `vec4 Shade()`, as docs/engine/render.md describes. It is
// compiled when first drawn with, once for each set of keywords.
class Shader : public Object {
public:
    static constexpr std::string_view VertexSection = "#pragma vertex";

    Shader(std::string name, std::string source);
    ~Shader() override;

    // The texture times the vertex colour.
    static const Shader& Plain();
    // The same, with "_Color" and the tiling of "_MainTex": the shader of a material that names none.
    static const Shader& Tinted();

    const std::string& Name() const { return m_name; }
    bool MovesVertices() const { return m_source.find(VertexSection) != std::string::npos; }
    // Whether it reads the clock, so that it may paint otherwise in each frame.
    bool ReadsTheClock() const { return m_source.find("_Time") != std::string::npos; }
    // Only the renderer calls this.
    const detail::GlProgram& Program(const std::vector<std::string>& keywords) const;

private:
    std::string m_name;
    std::string m_source;
    mutable std::map<std::vector<std::string>, std::unique_ptr<detail::GlProgram>> m_programs;
};
