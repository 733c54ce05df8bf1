#include "engine/render/internal/GlDevice.h"

#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/DrawCalls.h"
#include "engine/render/internal/GlContext.h"
#include "engine/render/internal/GlProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace detail::GlDevice {
namespace {

using MaskUse = DrawList::MaskUse;

constexpr GLuint FirstExtraAttribute = 4;
constexpr GLuint AttributeCount = 8;
// Every vertex has it, but it comes after the extras.
constexpr GLuint SecondColorAttribute = 8;

// A buffer that is filled anew for each list. It only grows, since the driver clears all storage that it hands out.
class StreamBuffer {
public:
    explicit StreamBuffer(GLenum kind) : m_kind(kind) {}

    // Leaves it bound.
    template <class T>
    void Fill(const std::vector<std::span<const T>>& stretches) {
        size_t size = 0;
        for (std::span<const T> stretch : stretches)
            size += stretch.size_bytes();
        T* storage = static_cast<T*>(Map(size));
        if (!storage) return;
        for (std::span<const T> stretch : stretches)
            storage = std::ranges::copy(stretch, storage).out;
        glUnmapBuffer(m_kind);
    }

    void LetGo() { m_handle.Reset(); }

private:
    void* Map(size_t size) {
        if (!m_handle) m_capacity = 0;
        glBindBuffer(m_kind, m_handle ? m_handle.Id() : m_handle.Create());
        if (size > m_capacity) {
            m_capacity = std::bit_ceil(size);
            glBufferData(m_kind, m_capacity, nullptr, GL_STREAM_DRAW);
        }
        return glMapBufferRange(m_kind, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    }

    GLenum m_kind;
    GlHandle m_handle{GlHandle::Kind::Buffer};
    size_t m_capacity = 0;
};

struct Buffers {
    // For the vertices of a list with corners copied after them.
    StreamBuffer vertices{GL_ARRAY_BUFFER};
    StreamBuffer extras{GL_ARRAY_BUFFER};
};

PerRun<Buffers> s_buffers;

// The shaders lean towards the sharper level of a picture, and the device samples the largest one alone where the
// picture is drawn at more than half its size: up to this many texels to a pixel, with room for the device's rounding.
constexpr float MostTexelsPerPixelOnLargestLevel = 1.8f;

// For a picture drawn from its largest level alone, which spares the device choosing a level for each pixel: for
// a software rasteriser that is a large part of a textured pixel's cost.
class LargestLevelSampling {
public:
    unsigned For(bool repeats) {
        GlHandle& handle = repeats ? m_repeating : m_clamped;
        if (!handle) {
            const GLuint sampler = handle.Create();
            const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        return handle.Id();
    }

private:
    GlHandle m_clamped{GlHandle::Kind::Sampler};
    GlHandle m_repeating{GlHandle::Kind::Sampler};
};

PerRun<LargestLevelSampling> s_largestLevel;

// Whole pixels.
struct Box {
    Vector2Int min, max;

    Vector2Int Size() const { return glm::max(max - min, Vector2Int(0)); }
};

Box PartOf(const Box& whole, const Rect& fraction) {
    const auto at = [&](float x, float y) {
        const Vector2 clamped = glm::clamp(Vector2(x, y), Vector2(0), Vector2(1));
        return whole.min + Vector2Int(glm::round(clamped * Vector2(whole.Size())));
    };
    return {at(fraction.x, fraction.y), at(fraction.x + fraction.width, fraction.y + fraction.height)};
}

PerRun<std::optional<PixelBox>> s_keptWithin;

void SetScissor(Box box) {
    if (const std::optional<PixelBox>& within = *s_keptWithin) {
        box.min = glm::max(box.min, within->min);
        box.max = glm::max(box.min, glm::min(box.max, within->max));
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.min.x, box.min.y, box.Size().x, box.Size().y);
}

// A target of one tile of the software rasteriser, for work that is only sent to be done.
constexpr int ScratchSide = 64;

struct Scratch {
    GlHandle texture{GlHandle::Kind::Texture};
    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
};

PerRun<Scratch> s_scratch;

// Binds the scratch target, made on first use, to be cleared whole.
void BindScratch() {
    Scratch& scratch = *s_scratch;
    if (!scratch.framebuffer) {
        glBindTexture(GL_TEXTURE_2D, scratch.texture.Create());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ScratchSide, ScratchSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, scratch.framebuffer.Create());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch.texture.Id(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scratch.framebuffer.Id());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
}

// The software rasteriser takes up each piece of work in one of a ring of places, which grows to 64, and keeps what
// the piece drew with and into, deleted or not, until its place is taken up anew. A new piece takes the first place
// whose piece has been painted, or else a new place; once there are 64, it waits for the first place and takes that.
// What the other places held when the ring filled up is then kept as long as the context: on a busy machine, where
// pieces queue up, that was a level's pages and camera target. So the ring is filled while the context is new, with
// pieces that only clear, behind one that keeps the rasteriser busy until all are sent. From then on each piece lets
// go of what the one before it drew with.
constexpr int RingPlaces = 64;

// The context whose ring is known to be full, and the last one whose ring was filled, by their generations.
int g_ringFullIn = 0;
int g_ringFilledIn = 0;

void Compile(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Paints the scratch target with a shader that spends a nanosecond or so on each round for each pixel.
class SlowPaint {
public:
    SlowPaint() {
        Compile(m_program.Create(), GL_VERTEX_SHADER, R"(#version 300 es
void main() {
    gl_Position = vec4(float(gl_VertexID % 2) * 4.0 - 1.0, float(gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
})");
        Compile(m_program.Id(), GL_FRAGMENT_SHADER, R"(#version 300 es
precision highp float;
uniform int uRounds;
out vec4 oColor;
void main() {
    float x = 0.5;
    for (int i = 0; i < uRounds; ++i) x = fract(x * 1.7 + 0.3);
    oColor = vec4(x);
})");
        glLinkProgram(m_program.Id());
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &linked);
        m_isLinked = linked == GL_TRUE;
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_used);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_arrays);
        glGetIntegerv(GL_VIEWPORT, m_viewport.data());
        m_blends = glIsEnabled(GL_BLEND);
        m_masks = glIsEnabled(GL_STENCIL_TEST);
        glGenVertexArrays(1, &m_noArrays);
    }

    ~SlowPaint() {
        glBindVertexArray(static_cast<GLuint>(m_arrays));
        glDeleteVertexArrays(1, &m_noArrays);
        glUseProgram(static_cast<GLuint>(m_used));
        glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        if (m_blends) glEnable(GL_BLEND);
        if (m_masks) glEnable(GL_STENCIL_TEST);
    }

    SlowPaint(const SlowPaint&) = delete;
    SlowPaint& operator=(const SlowPaint&) = delete;

    bool IsLinked() const { return m_isLinked; }

    void Draw(int rounds) const {
        glUseProgram(m_program.Id());
        glUniform1i(glGetUniformLocation(m_program.Id(), "uRounds"), rounds);
        glBindVertexArray(m_noArrays);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        glViewport(0, 0, ScratchSide, ScratchSide);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

private:
    GlHandle m_program{GlHandle::Kind::Program};
    bool m_isLinked = false;
    GLint m_used = 0;
    GLint m_arrays = 0;
    std::array<GLint, 4> m_viewport{};
    bool m_blends = false;
    bool m_masks = false;
    GLuint m_noArrays = 0;
};

// Whether every place was seen to be taken while the slow piece was still being painted.
bool FillRing() {
    const SlowPaint slow;
    if (!slow.IsLinked()) return false;
    // Some milliseconds, twice as long as the clears take on a quiet machine, then longer where this thread was held up
    // for as long on a busy one.
    for (int rounds = 1000; rounds <= 16000; rounds *= 4) {
        // With every piece painted, the slow one takes the first place.
        glFinish();
        slow.Draw(rounds);
        const GLsync painted = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        bool isPainting = true;
        for (int place = 1; place < RingPlaces && isPainting; ++place) {
            glFlush();
            glClear(GL_COLOR_BUFFER_BIT);
            // Pieces are painted in turn, so all those sent since are waiting as well.
            isPainting = glClientWaitSync(painted, 0, 0) == GL_TIMEOUT_EXPIRED;
        }
        glFlush();
        glDeleteSync(painted);
        if (isPainting) return true;
    }
    return false;
}

// A window's context waits for every piece when the picture goes on show, so that its work never queues up so far,
// and it goes without.
void FillRingOfNewContext() {
    const int context = GlContext::Generation();
    if (std::exchange(g_ringFilledIn, context) == context || GlContext::HasWindow()) return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    BindScratch();
    if (FillRing()) g_ringFullIn = context;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

Box Begin(const RenderTarget& target, const Rect& viewport) {
    FillRingOfNewContext();
    glBindFramebuffer(GL_FRAMEBUFFER, target.DeviceFramebuffer());
    const Box box = PartOf({Vector2Int(0), target.Size()}, viewport);
    glViewport(box.min.x, box.min.y, box.Size().x, box.Size().y);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    SetScissor(box);
    return box;
}

// A channel of the vertices from `first` on, which is null for those in the bound buffer.
template <class T>
const void* ChannelOf(const T* first, size_t offset) {
    return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(first) + offset);
}

template <class T>
void SetAttribute(GLuint location, GLint floats, const T* first, size_t offset) {
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(T), ChannelOf(first, offset));
}

// The device reads a list's vertices where the list holds them, during each call, so that a frame writes them once
// rather than once more into a buffer of the device's. Only corners copied for their levels need them gathered, and
// the extras, which the vertices after a list's last mesh lack, are given in a buffer, past whose end the device reads
// nothing.
void UploadVertices(const DrawList& list, std::span<const Vertex> copies) {
    const Vertex* first = nullptr;
    if (copies.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        first = list.Vertices().data();
    } else {
        s_buffers->vertices.Fill<Vertex>({list.Vertices(), copies});
    }
    SetAttribute(0, 2, first, offsetof(Vertex, position));
    SetAttribute(1, 2, first, offsetof(Vertex, uv));
    SetAttribute(2, 4, first, offsetof(Vertex, color));
    SetAttribute(3, 2, first, offsetof(Vertex, uv1));
    glVertexAttribPointer(SecondColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          ChannelOf(first, offsetof(Vertex, color2)));
    glEnableVertexAttribArray(SecondColorAttribute);

    if (list.Extras().empty()) return;
    using Extras = DrawList::VertexExtras;
    s_buffers->extras.Fill<Extras>({list.Extras()});
    const Extras* inBuffer = nullptr;
    SetAttribute(4, 2, inBuffer, offsetof(Extras, uv2));
    SetAttribute(5, 2, inBuffer, offsetof(Extras, uv3));
    SetAttribute(6, 2, inBuffer, offsetof(Extras, uv4));
    SetAttribute(7, 4, inBuffer, offsetof(Extras, tangent));
}

void EnableAttributes(bool withExtras) {
    for (GLuint location = 0; location < AttributeCount; ++location) {
        if (withExtras || location < FirstExtraAttribute) {
            glEnableVertexAttribArray(location);
        } else {
            glDisableVertexAttribArray(location);
        }
    }
}

// All colours are premultiplied by now.
void SetBlend(BlendMode blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case BlendMode::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
        case BlendMode::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
    }
}

// The stencil holds, for each pixel, how many of the open masks let it through.
void SetMask(MaskUse use, int depth) {
    const bool paints = use == MaskUse::Inside || use == MaskUse::Outside;
    glColorMask(paints, paints, paints, paints);
    if (paints && depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, use == MaskUse::Outside ? depth - 1 : depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : use == MaskUse::Write ? GL_INCR : GL_DECR);
}

const GlProgram& ProgramFor(const DrawList::State& state, bool givenLevels = false) {
    const Material& material = *state.material;
    const std::vector<std::string>& own = state.keywords ? *state.keywords : material.Keywords();
    if (state.maskUse != MaskUse::Write && !givenLevels) return material.GetShader().Program(own);
    std::vector<std::string> keywords = own;
    if (state.maskUse == MaskUse::Write) keywords.emplace_back(GlProgram::MaskKeyword);
    if (givenLevels) keywords.emplace_back(GlProgram::GivenLevelKeyword);
    return material.GetShader().Program(keywords);
}

// How many texels of the main texture a triangle lays across one pixel, the more of along the rows and along the
// columns, as the device measures it; 0 where it covers no pixel.
float TexelsPerPixel(const Vertex& a, const Vertex& b, const Vertex& c, Vector2 texelsPerUv, Vector2 unitsPerPixel) {
    const Vector2 sideB = b.position - a.position;
    const Vector2 sideC = c.position - a.position;
    const float area = sideB.x * sideC.y - sideB.y * sideC.x;
    if (area == 0) return 0;
    const Vector2 texelsB = (b.uv - a.uv) * texelsPerUv;
    const Vector2 texelsC = (c.uv - a.uv) * texelsPerUv;
    const Vector2 alongX = (texelsB * sideC.y - texelsC * sideB.y) / area;
    const Vector2 alongY = (texelsC * sideB.x - texelsB * sideC.x) / area;
    return std::max(glm::length(alongX) * unitsPerPixel.x, glm::length(alongY) * unitsPerPixel.y);
}

// Each of the triangles, with the index of its last corner.
template <class Each>
void ForEachTriangle(const DrawList& list, std::span<const std::span<const uint32_t>> stretches, Each each) {
    const std::vector<Vertex>& vertices = list.Vertices();
    for (std::span<const uint32_t> stretch : stretches) {
        for (size_t i = 0; i + 2 < stretch.size(); i += 3)
            each(vertices[stretch[i]], vertices[stretch[i + 1]], vertices[stretch[i + 2]], stretch[i + 2]);
    }
}

// The device's quick logarithm: the exponent, and the mantissa taken as a straight line between its powers of two.
float QuickLog2(float value) {
    int exponent = 0;
    const float mantissa = std::frexp(value, &exponent) * 2;
    return static_cast<float>(exponent - 1) + mantissa - 1;
}

// The level, after the shaders' lean, as the device would work it out before it rounds it to the nearest.
float UnroundedLevel(float texelsPerPixel) {
    return QuickLog2(texelsPerPixel) + GlProgram::LevelBias;
}

// Within this much of halfway between two levels, the device's own sums could round to the other one.
constexpr float LevelDoubt = 0.005f;

constexpr float NoLevel = -1;

// How a draw call samples its main texture.
struct MainSampling {
    // 0 keeps the texture's own sampling.
    unsigned sampler = 0;
    // Each triangle brings its level, by its last corner.
    bool givenLevels = false;
};

// What the calls that bring their levels need beside the list's own vertices and indices.
struct GivenLevels {
    // By vertex: the list's, then the copies.
    std::vector<float> levels;
    // Corners that two triangles share as the last at different levels, copied for the later one.
    std::vector<Vertex> copies;
    // Where in the calls' indices such a corner was, and the index of its copy.
    std::vector<std::pair<size_t, uint32_t>> moved;
    // By triangle of the call at hand.
    std::vector<float> texelsPerPixel;
};

// A built-in shader samples the main texture only at the vertices' own coordinates, so that the level of each triangle
// can be worked out here, where the device would work it out for every pixel. A call that is in doubt anywhere is left
// to the device.
bool GiveLevels(const DrawList& list, const DrawCalls& calls, size_t call, std::span<const float> texelsPerPixel,
                GivenLevels& given) {
    std::vector<float> byTriangle;
    byTriangle.reserve(texelsPerPixel.size());
    bool doubtful = false;
    for (const float texels : texelsPerPixel) {
        // It covers no pixel.
        if (texels == 0) {
            byTriangle.push_back(NoLevel);
            continue;
        }
        const float unrounded = UnroundedLevel(texels);
        doubtful = doubtful || std::abs(unrounded - std::floor(unrounded) - 0.5f) < LevelDoubt;
        byTriangle.push_back(unrounded <= 0 ? 0 : std::floor(unrounded + 0.5f));
    }
    if (doubtful) return false;

    // A copy would need the extras of its corner too.
    const bool mayCopy = !calls.batches[call].state.hasExtras;
    std::vector<float>& levels = given.levels;
    if (levels.empty()) levels.assign(list.Vertices().size(), NoLevel);
    size_t triangle = 0;
    bool whole = true;
    ForEachTriangle(list, calls.StretchesOf(call), [&](const Vertex&, const Vertex&, const Vertex&, uint32_t last) {
        const size_t lastCorner = calls.batches[call].firstIndex + triangle * 3 + 2;
        const float level = byTriangle[triangle++];
        if (level == NoLevel) return;
        if (levels[last] == NoLevel || levels[last] == level) {
            levels[last] = level;
        } else if (mayCopy) {
            given.copies.push_back(list.Vertices()[last]);
            levels.push_back(level);
            given.moved.emplace_back(lastCorner, static_cast<uint32_t>(levels.size() - 1));
        } else {
            whole = false;
        }
    });
    return whole;
}

// What takes the place of the main texture's sampling in a draw call, if anything.
MainSampling MainSamplingFor(const DrawCalls& calls, size_t call, const DrawList& list, Vector2 unitsPerPixel,
                             GivenLevels& given) {
    const DrawList::State& state = calls.batches[call].state;
    const Texture& texture = GlProgram::MainTextureOf(state);
    const Shader& shader = state.material->GetShader();
    if (!texture.HasSmallerLevels() || shader.MovesVertices()) return {};
    const Vector2 texelsPerUv = Vector2(texture.DeviceSize()) * ProgramFor(state).MainTextureTiling(state);
    const bool builtIn = &shader == &Shader::Plain() || &shader == &Shader::Tinted();
    if (!builtIn) {
        // Only the largest matters, and once it is past the largest level's reach, the device chooses anyway.
        std::optional<float> most;
        const std::vector<Vertex>& vertices = list.Vertices();
        for (std::span<const uint32_t> stretch : calls.StretchesOf(call)) {
            for (size_t i = 0; i + 2 < stretch.size(); i += 3) {
                const float texels = TexelsPerPixel(vertices[stretch[i]], vertices[stretch[i + 1]],
                                                    vertices[stretch[i + 2]], texelsPerUv, unitsPerPixel);
                if (!most || *most < texels) most = texels;
                if (*most > MostTexelsPerPixelOnLargestLevel) return {};
            }
        }
        if (most.value_or(0) <= MostTexelsPerPixelOnLargestLevel)
            return {s_largestLevel->For(texture.Repeats()), false};
        return {};
    }
    std::vector<float>& texelsPerPixel = given.texelsPerPixel;
    texelsPerPixel.clear();
    ForEachTriangle(list, calls.StretchesOf(call), [&](const Vertex& a, const Vertex& b, const Vertex& c, uint32_t) {
        texelsPerPixel.push_back(TexelsPerPixel(a, b, c, texelsPerUv, unitsPerPixel));
    });
    const float most = texelsPerPixel.empty() ? 0 : std::ranges::max(texelsPerPixel);
    if (most <= MostTexelsPerPixelOnLargestLevel) return {s_largestLevel->For(texture.Repeats()), false};
    return {0, GiveLevels(list, calls, call, texelsPerPixel, given)};
}

// The call whose indices hold the one at this place of all the calls' indices.
size_t CallAt(const DrawCalls& calls, size_t at) {
    const auto after = std::ranges::upper_bound(calls.batches, at, {}, &DrawList::Batch::firstIndex);
    return static_cast<size_t>(after - calls.batches.begin()) - 1;
}

// Those of the calls that are not one stretch of the list's indices, or where a corner was copied for its level,
// gathered in their order; kept with its memory from list to list.
PerRun<std::vector<uint32_t>> s_gatheredIndices;

// Where the device reads each call's indices: where the list holds them, as it does the vertices, for a call that is
// one stretch of them, as most are, and otherwise gathered.
std::vector<const uint32_t*> IndicesOfCalls(const DrawCalls& calls, const GivenLevels& given) {
    std::vector<bool> moves(calls.batches.size(), false);
    for (const auto& [at, copy] : given.moved)
        moves[CallAt(calls, at)] = true;
    std::vector<uint32_t>& gathered = *s_gatheredIndices;
    gathered.clear();
    constexpr size_t InTheList = SIZE_MAX;
    std::vector<size_t> gatheredAt(calls.batches.size(), InTheList);
    for (size_t call = 0; call < calls.batches.size(); ++call) {
        const std::span<const std::span<const uint32_t>> stretches = calls.StretchesOf(call);
        if (stretches.size() == 1 && !moves[call]) continue;
        gatheredAt[call] = gathered.size();
        for (std::span<const uint32_t> stretch : stretches)
            gathered.insert(gathered.end(), stretch.begin(), stretch.end());
    }
    for (const auto& [at, copy] : given.moved) {
        const size_t call = CallAt(calls, at);
        gathered[gatheredAt[call] + at - calls.batches[call].firstIndex] = copy;
    }
    std::vector<const uint32_t*> firsts(calls.batches.size(), nullptr);
    for (size_t call = 0; call < calls.batches.size(); ++call) {
        if (gatheredAt[call] != InTheList) {
            firsts[call] = gathered.data() + gatheredAt[call];
        } else if (const std::span<const std::span<const uint32_t>> stretches = calls.StretchesOf(call);
                   !stretches.empty()) {
            firsts[call] = stretches.front().data();
        }
    }
    return firsts;
}

// Read where they lie, as the vertices are; they must last until the list's calls are made.
void UploadLevels(const std::vector<float>& levels) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(GlProgram::LevelAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(float), levels.data());
}

// The lowest and the highest vertex of a call, which the device needs to know to read vertices where they lie, and
// would otherwise find by going over the call's indices itself.
struct VertexRange {
    uint32_t first = 0, last = 0;
};

std::vector<VertexRange> VertexRangesOf(const DrawCalls& calls, const GivenLevels& given) {
    std::vector<VertexRange> ranges(calls.batches.size());
    for (size_t call = 0; call < calls.batches.size(); ++call) {
        std::optional<VertexRange> range;
        for (std::span<const uint32_t> stretch : calls.StretchesOf(call)) {
            if (stretch.empty()) continue;
            const auto [lowest, highest] = std::ranges::minmax(stretch);
            range = range ? VertexRange{std::min(range->first, lowest), std::max(range->last, highest)}
                          : VertexRange{lowest, highest};
        }
        ranges[call] = range.value_or(VertexRange{});
    }
    // A copy lies after all the list's vertices.
    for (const auto& [at, copy] : given.moved) {
        for (size_t call = 0; call < calls.batches.size(); ++call) {
            const DrawList::Batch& batch = calls.batches[call];
            if (at < batch.firstIndex || at >= batch.firstIndex + batch.indexCount) continue;
            ranges[call].last = std::max(ranges[call].last, copy);
        }
    }
    return ranges;
}

// A texture laid over the world is sampled without leaning towards the sharper level, so that the device takes the
// largest one up to 1.41 texels to a pixel; this leaves room for its rounding.
constexpr float MostTexelsPerPixelOnLargestLevelUnleaned = 1.3f;

unsigned WorldSamplerFor(const Texture& texture, Vector2 texelsPerUnit, Vector2 unitsPerPixel) {
    if (!texture.HasSmallerLevels()) return 0;
    const Vector2 texelsPerPixel = texelsPerUnit * unitsPerPixel;
    const bool largestLevel = std::max(texelsPerPixel.x, texelsPerPixel.y) <= MostTexelsPerPixelOnLargestLevelUnleaned;
    return largestLevel ? s_largestLevel->For(texture.Repeats()) : 0;
}

// The device clips a call's triangles one by one, at some tens of times the cost of passing them on, as soon as any of
// its corners lies outside the viewport. A viewport a power of two times as large as the box, around the same middle,
// puts every pixel where it was: the corners' places on the target are worked out from the same products.
struct WiderViewport {
    Box box;
    // The view's share of the viewport, from its middle to either edge.
    float clipScale = 1;
};

PerRun<int> s_largestViewport;

int LargestViewport() {
    int& largest = *s_largestViewport;
    if (largest == 0) {
        std::array<GLint, 2> dimensions{};
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dimensions.data());
        largest = std::min(dimensions[0], dimensions[1]);
    }
    return largest;
}

WiderViewport WiderViewportFor(const DrawList& list, const DrawCalls& calls, const Box& box) {
    const Vector2Int size = box.Size();
    // An odd side would put the wider viewport's edge between two pixels.
    if (calls.batches.empty() || size.x % 2 != 0 || size.y % 2 != 0) return {box};
    const Rect& view = list.View();
    const Vector2 middle(view.x + view.width / 2, view.y + view.height / 2);
    const Vector2 reaches =
        glm::max(middle - calls.extent.Min(), calls.extent.Max() - middle) / Vector2(view.width / 2, view.height / 2);
    const float reach = std::max(reaches.x, reaches.y);
    int times = 1;
    while (times < reach && size.x * times * 2 <= LargestViewport() && size.y * times * 2 <= LargestViewport())
        times *= 2;
    if (times == 1) return {box};
    const Vector2Int grown = size * (times - 1) / 2;
    return {{box.min - grown, box.max + grown}, 1.0f / static_cast<float>(times)};
}

bool UsesStencil(const DrawList::State& state) {
    return state.maskUse == MaskUse::Write || state.maskUse == MaskUse::Erase || state.maskDepth > 0;
}

// The calls that take back a mask after the last call of the list that tests one: nothing would read the counts that
// they put right before the stencil is cleared, which happens before the target's stencil is next used.
std::vector<bool> ErasingLeftOver(const DrawCalls& calls) {
    std::vector<bool> leftOver(calls.batches.size(), false);
    for (size_t call = calls.batches.size(); call-- > 0;) {
        const DrawList::State& state = calls.batches[call].state;
        if (state.maskUse != MaskUse::Erase) {
            if (UsesStencil(state)) break;
            continue;
        }
        leftOver[call] = true;
    }
    return leftOver;
}

// The framebuffers whose stencils may still hold counts of masks that were not taken back.
PerRun<std::vector<unsigned>> s_stencilsLeftOver;

void ForgetStencilLeftOver(unsigned framebuffer) {
    std::erase(*s_stencilsLeftOver, framebuffer);
}

// Clears the stencil of a target where masks were left if the list is to use it.
void ClearStencilLeftOverFor(const DrawCalls& calls, unsigned framebuffer) {
    if (std::ranges::find(*s_stencilsLeftOver, framebuffer) == s_stencilsLeftOver->end()) return;
    if (std::ranges::none_of(calls.batches, [](const DrawList::Batch& call) { return UsesStencil(call.state); }))
        return;
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    ForgetStencilLeftOver(framebuffer);
}

Rect FractionOf(const Rect& part, const Rect& whole) {
    return Rect((part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height, part.width / whole.width,
                part.height / whole.height);
}

} // namespace

void KeepWithin(const std::optional<PixelBox>& pixels) {
    *s_keptWithin = pixels;
}

void Clear(const RenderTarget& target, const Rect& viewport, Color color) {
    target.NoteChanged();
    const Box box = Begin(target, viewport);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (box.min == Vector2Int(0) && box.max == target.Size() && !*s_keptWithin)
        ForgetStencilLeftOver(target.DeviceFramebuffer());
}

int Draw(const DrawList& list, const RenderTarget& target, const Rect& viewport, std::span<const PixelBox> within) {
    if (list.Batches().empty()) return 0;
    target.NoteChanged();
    const Box box = Begin(target, viewport);
    const DrawCalls calls(list);
    ClearStencilLeftOverFor(calls, target.DeviceFramebuffer());
    const std::vector<bool> erasingLeftOver = ErasingLeftOver(calls);
    // Pictures that the device does not hold yet are decoded side by side, not one after another as they are bound. A
    // single one is decoded where it is bound, in the room kept for that.
    std::vector<const Texture*> undecoded;
    for (const DrawList::Batch& batch : calls.batches) {
        const Texture* texture = batch.state.texture;
        if (texture && texture->NeedsDecoding() && std::ranges::find(undecoded, texture) == undecoded.end())
            undecoded.push_back(texture);
    }
    if (undecoded.size() > 1) std::ranges::for_each(undecoded, &Texture::Prefetch);
    const Vector2 unitsPerPixel = list.View().Size() / Vector2(glm::max(box.Size(), Vector2Int(1)));
    GivenLevels given;
    std::vector<MainSampling> samplings;
    for (size_t call = 0; call < calls.batches.size(); ++call)
        samplings.push_back(MainSamplingFor(calls, call, list, unitsPerPixel, given));
    const std::vector<const uint32_t*> indices = IndicesOfCalls(calls, given);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Given for every vertex of the list once any call needs them; a shader that does not ask for them never reads
    // them, and changing what the calls' vertices bring between calls would have the device set them up anew.
    if (std::ranges::any_of(samplings, &MainSampling::givenLevels)) {
        UploadLevels(given.levels);
        glEnableVertexAttribArray(GlProgram::LevelAttribute);
    } else {
        glDisableVertexAttribArray(GlProgram::LevelAttribute);
    }
    UploadVertices(list, given.copies);
    const std::vector<VertexRange> ranges = VertexRangesOf(calls, given);
    const WiderViewport wider = WiderViewportFor(list, calls, box);
    if (wider.clipScale != 1) glViewport(wider.box.min.x, wider.box.min.y, wider.box.Size().x, wider.box.Size().y);
    // Each call is made once within each box, which share no pixel, so that every pixel is painted in the list's order.
    std::vector<std::optional<PixelBox>> passes(within.begin(), within.end());
    if (passes.empty()) passes.push_back(*s_keptWithin);
    const std::optional<PixelBox> keptWithin = *s_keptWithin;
    int drawn = 0;
    for (size_t call = 0; call < calls.batches.size(); ++call) {
        if (erasingLeftOver[call]) continue;
        ++drawn;
        const DrawList::Batch& batch = calls.batches[call];
        const DrawList::State& state = batch.state;
        const MainSampling sampling = samplings[call];
        const GlProgram& program = ProgramFor(state, sampling.givenLevels);
        program.Use(state, list.View(), Vector2(box.Size()), wider.clipScale, sampling.sampler,
                    [&](const Texture& texture, Vector2 texelsPerUnit) {
                        return WorldSamplerFor(texture, texelsPerUnit, unitsPerPixel);
                    });
        EnableAttributes(state.hasExtras);
        SetBlend(state.material->Blend());
        SetMask(state.maskUse, state.maskDepth);
        for (const std::optional<PixelBox>& pass : passes) {
            *s_keptWithin = pass;
            SetScissor(state.clip ? PartOf(box, FractionOf(*state.clip, list.View())) : box);
            glDrawRangeElements(GL_TRIANGLES, ranges[call].first, ranges[call].last,
                                static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, indices[call]);
        }
    }
    *s_keptWithin = keptWithin;
    if (std::ranges::find(erasingLeftOver, true) != erasingLeftOver.end() &&
        std::ranges::find(*s_stencilsLeftOver, target.DeviceFramebuffer()) == s_stencilsLeftOver->end())
        s_stencilsLeftOver->push_back(target.DeviceFramebuffer());
    return drawn;
}

void FlushWhile(const std::function<bool()>& work) {
    const GLsync painted = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    while (glClientWaitSync(painted, 0, 0) == GL_TIMEOUT_EXPIRED && work()) {
    }
    glDeleteSync(painted);
}

void LetGoOfBuffers() {
    if (Buffers* buffers = s_buffers.IfMade()) {
        buffers->vertices.LetGo();
        buffers->extras.LetGo();
    }
}

void LetGoOfPastWork() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    BindScratch();
    // Where the ring could not be filled, as many pieces as it has places most often take up those that held the
    // level's work.
    const int pieces = g_ringFullIn == GlContext::Generation() ? 1 : RingPlaces;
    for (int piece = 0; piece < pieces; ++piece) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void Present(const RenderTarget& picture, const Rect& area) {
    if (picture.IsWindow()) {
        GlContext::SwapBuffers();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.DeviceFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Vector2Int min(area.x, area.y);
    const Vector2Int max = min + Vector2Int(area.width, area.height);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    GlContext::SwapBuffers();
}

} // namespace detail::GlDevice
