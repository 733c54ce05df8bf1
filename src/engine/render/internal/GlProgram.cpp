/*
 * Builds a GL program from a shader's source and feeds it its uniforms at each draw. The
 * constructor links the source between fixed texts, or a magenta shader where that fails, and then
 * lists the active uniforms once. Use() walks that list and finds each value by name in the draw's
 * state, the view or the clock. The programs also register in one shared list, through which those
 * not drawn with lately give up their GL object and become stale.
 */
#include "engine/render/internal/GlProgram.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace detail {
namespace {

// Goes into both stages, so that a uniform which both use is declared alike, as linking demands.
// GLSL ES gives fragment shaders no default precision for floats, hence the precision lines.
// Link() defines VARYING as out or in ahead of this text.
constexpr const char* SharedPrelude = R"(
precision highp float;
precision highp int;
uniform vec4 _View;
uniform vec2 _ViewPixels;
uniform float _Time;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
VARYING vec2 vWorld, vUv, vUv1, vUv2, vUv3, vUv4;
VARYING vec4 vColor, vStraightColor, vTangent, vColor2;
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
#ifdef GIVEN_LEVEL
flat VARYING float vLevel;
#endif
)";

// Relies on a Place() defined ahead of it. With a view from 0 to 10 across and a clip scale of
// 0.5, x = 10 gives (10 / 10 * 2 - 1) * 0.5 = 0.5, which leaves room in clip space past the view's
// edge.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec2 aUv3;
layout(location = 6) in vec2 aUv4;
layout(location = 7) in vec4 aTangent;
layout(location = 8) in vec4 aColor2;
#ifdef GIVEN_LEVEL
layout(location = 9) in float aLevel;
#endif
// The viewport may be larger than the view, around the same middle, so that what reaches a little past the view's edges
// is cut by the scissor rather than clipped: a power of two, so that the pixels land where they would without it.
uniform float _ClipScale;
void main() {
#ifdef GIVEN_LEVEL
    vLevel = aLevel;
#endif
    vUv = aUv; vUv1 = aUv1; vUv2 = aUv2; vUv3 = aUv3; vUv4 = aUv4;
    vStraightColor = aColor;
    vColor = Premultiplied(aColor);
    vColor2 = Premultiplied(aColor2);
    vTangent = aTangent;
    vWorld = Place(aPosition);
    gl_Position = vec4(((vWorld - _View.xy) / _View.zw * 2.0 - 1.0) * _ClipScale, 0.0, 1.0);
}
)";

// The bias keeps art that is drawn a little below its size on the sharper level. Where the level of each triangle is
// given, the device need not work it out for every pixel.
constexpr const char* FragmentPrelude = R"(
uniform sampler2D _MainTex;
#ifdef GIVEN_LEVEL
vec4 MainTexture(vec2 uv) { return textureLod(_MainTex, uv, vLevel); }
#else
vec4 MainTexture(vec2 uv) { return texture(_MainTex, uv, -0.45); }
#endif
)";

constexpr const char* FragmentMain = R"(
out vec4 oColor;
void main() {
    oColor = Shade();
#ifdef WRITING_MASK
    if (oColor.a < 0.5) discard;
#endif
}
)";

// Used where a source has no vertex section, since VertexMain calls Place() in any case.
constexpr const char* PlainPlacement = "vec2 Place(vec2 position) { return position; }";
constexpr const char* FaultyShader = "vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }";
constexpr size_t MaxMessageLength = 2048;
constexpr std::string_view WorldTexturePrefix = "_Ws";

// Returns the compiler's message on failure and an empty string otherwise, as the zeroed buffer is
// then left alone. Once attached, the shader is only marked by glDeleteShader and lives until the
// program lets go of it.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, MaxMessageLength> message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return message.data();
}

// An override wins for just the names that it has; for the others the state must have a material.
const MaterialProperties& HolderOf(const std::string& name, const DrawList::State& state) {
    return state.overrides && state.overrides->Has(name) ? *state.overrides : *state.material;
}

const Texture& TextureFor(const std::string& name, const DrawList::State& state) {
    if (state.texture && name == MaterialProperties::MainTexture) return *state.texture;
    const Ref<Texture> texture = HolderOf(name, state).GetTexture(name);
    return texture ? *texture : Texture::White();
}

Vector4 ValueFor(const std::string& name, const DrawList::State& state, const Rect& view, Vector2 pixels,
                 float clipScale = 1) {
    // These names are answered before the material is asked, so a material's property of the same
    // name has no effect.
    if (name == "_View") return {view.x, view.y, view.width, view.height};
    if (name == "_ClipScale") return Vector4(clipScale);
    if (name == "_ViewPixels") return {pixels, 0, 0};
    if (name == "_Time") return Vector4(static_cast<float>(Time::Now()));
    return HolderOf(name, state).GetVector(name);
}

void SetUniform(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        case GL_INT:
        // The cast cuts towards zero: 2.7 sets 2, and 0.5 sets a bool to false.
        case GL_BOOL: glUniform1i(location, static_cast<int>(value.x)); break;
        default: break;
    }
}

PerRun<std::vector<GlProgram*>> s_programs;

} // namespace

// The current picture counts as the last use, so that a program just linked is not released as
// unused before its first draw.
GlProgram::GlProgram(const std::string& name, const std::string& source, const std::vector<std::string>& keywords)
    : m_lastPicture(Texture::PicturesBegun()) {
    s_programs->push_back(this);
    if (const std::string complaints = Link(source, keywords); !complaints.empty()) {
        Log::Error("The shader \"" + name + "\" does not compile: " + complaints);
        Link(FaultyShader, keywords);
    }
    ListUniforms();
}

GlProgram::~GlProgram() {
    // There may be no list at this point, and then there is nothing to leave.
    if (std::vector<GlProgram*>* programs = s_programs.IfMade()) std::erase(*programs, this);
}

// Releases only the GL object; the program stays listed and reads as stale. With `picture` at 10,
// one last used in 9 is released and one used in 10 is kept.
void GlProgram::ReleaseUnusedSince(int picture) {
    for (GlProgram* program : *s_programs) {
        if (program->m_lastPicture < picture) program->m_handle.Reset();
    }
}

int GlProgram::LinkedCount() {
    return static_cast<int>(
        std::ranges::count_if(*s_programs, [](const GlProgram* program) { return !program->IsStale(); }));
}

std::string GlProgram::Link(const std::string& source, const std::vector<std::string>& keywords) {
    // The version must come first in GLSL, and the keywords must come before the preludes, whose
    // #ifdef lines test them.
    std::string header = "#version 300 es\n";
    for (const std::string& keyword : keywords)
        header += "#define " + keyword + "\n";
    // What precedes the marker is the fragment part and what follows it is the vertex part.
    // Without a marker, `split` is npos and substr(0, split) below takes the whole source.
    const size_t split = source.find(Shader::VertexSection);
    const std::string placement =
        split == std::string::npos ? PlainPlacement : source.substr(split + Shader::VertexSection.size());

    const GLuint program = m_handle.Create();
    std::string complaints =
        Attach(program, GL_VERTEX_SHADER, header + "#define VARYING out\n" + SharedPrelude + placement + VertexMain);
    // The #line directive restarts the count, so that the compiler's messages give lines of the
    // shader's own source.
    complaints += Attach(program, GL_FRAGMENT_SHADER,
                         header + "#define VARYING in\n" + SharedPrelude + FragmentPrelude + "#line 1\n" +
                             source.substr(0, split) + FragmentMain);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return {};
    std::array<char, MaxMessageLength> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    // The fixed ending keeps this from being empty even where the driver gives no message, as the
    // constructor takes an empty result for success.
    return complaints + message.data() + " (not linked)";
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_handle.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_handle.Id(), i, name.size(), nullptr, &size, &type, name.data());
        m_uniforms.push_back({name.data(), glGetUniformLocation(m_handle.Id(), name.data()), type});
    }
}

void GlProgram::Use(const DrawList::State& state, const Rect& view, Vector2 pixels, float clipScale,
                    unsigned mainSampler, const WorldSampling& worldSampling) const {
    glUseProgram(m_handle.Id());
    m_lastPicture = Texture::PicturesBegun();
    int unit = 0;
    for (const Uniform& uniform : m_uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture& texture = TextureFor(uniform.name, state);
            unsigned sampler = 0;
            if (uniform.name == MaterialProperties::MainTexture) {
                sampler = mainSampler;
            } else if (worldSampling && uniform.name.starts_with(WorldTexturePrefix)) {
                const std::string tiling = uniform.name + "_ST";
                const bool tiles =
                    std::ranges::any_of(m_uniforms, [&](const Uniform& other) { return other.name == tiling; });
                // A texture of 256 by 128 texels with a tiling of (0.5, -0.25) holds 128 by 32
                // texels per unit; the sign only mirrors it.
                if (tiles)
                    sampler = worldSampling(texture, Vector2(texture.DeviceSize()) *
                                                         glm::abs(Vector2(ValueFor(tiling, state, view, pixels))));
            }
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, texture.DeviceTexture());
            // Bound even when it is 0, since a sampler left on the unit by an earlier draw would
            // otherwise override this texture's own settings.
            glBindSampler(unit, sampler);
            // The uniform takes the unit bound just above, and the increment then moves the next
            // texture to a unit of its own.
            glUniform1i(uniform.location, unit++);
        } else {
            SetUniform(uniform.location, uniform.type, ValueFor(uniform.name, state, view, pixels, clipScale));
        }
    }
}

const Texture& GlProgram::MainTextureOf(const DrawList::State& state) {
    return TextureFor(std::string(MaterialProperties::MainTexture), state);
}

Vector2 GlProgram::MainTextureTiling(const DrawList::State& state) const {
    const std::string tiling = std::string(MaterialProperties::MainTexture) + "_ST";
    const bool tiles = std::ranges::any_of(m_uniforms, [&](const Uniform& uniform) { return uniform.name == tiling; });
    // A shader without an active tiling uniform does not scale its coordinates by it, so the
    // material's value is ignored and the answer is 1.
    return tiles ? glm::abs(HolderOf(tiling, state).TextureScale()) : Vector2(1);
}

} // namespace detail
