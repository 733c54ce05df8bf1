#pragma once

#include "engine/base/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/internal/GlHandle.h"

#include <functional>
#include <string>
#include <vector>

class Texture;

namespace detail {

// A compiled shader. One that does not compile logs the compiler's message and paints magenta.
class GlProgram {
public:
    // Added for drawing into a mask: faint pixels are dropped.
    static constexpr const char* MaskKeyword = "WRITING_MASK";
    // Added where each triangle brings the level of the main texture that it shows, in the vertex attribute
    // `LevelAttribute` of its last corner.
    static constexpr const char* GivenLevelKeyword = "GIVEN_LEVEL";
    static constexpr unsigned LevelAttribute = 9;
    // How far the shaders lean towards the sharper level of the main texture, where the device chooses it.
    static constexpr float LevelBias = -0.45f;

    GlProgram(const std::string& name, const std::string& source, const std::vector<std::string>& keywords);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Lets go of the programs that no picture since `picture` has drawn with, which a shader links again when it is
    // next drawn with: a software rasteriser keeps a megabyte or more of its compiler's state for each.
    static void ReleaseUnusedSince(int picture);
    // How many the device holds.
    static int LinkedCount();

    bool IsStale() const { return !m_handle; }
    // For a texture that the shader lays over the world, by a name that begins with "_Ws" and through its "_ST"
    // tiling: the sampler that it takes, given how many of its texels a unit of the world holds. 0 keeps its own.
    using WorldSampling = std::function<unsigned(const Texture&, Vector2 texelsPerUnit)>;

    // Makes it current and gives every uniform its value. The view takes `clipScale` of the viewport on each side of
    // its middle. A sampler other than 0 takes the place of the main texture's own sampling.
    void Use(const DrawList::State& state, const Rect& view, Vector2 pixels, float clipScale = 1,
             unsigned mainSampler = 0, const WorldSampling& worldSampling = {}) const;

    // What `MainTexture` samples.
    static const Texture& MainTextureOf(const DrawList::State& state);
    // How many times `MainTexture` repeats the picture across the vertices' texture coordinates.
    Vector2 MainTextureTiling(const DrawList::State& state) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    // Returns the compiler's complaints, if any.
    std::string Link(const std::string& source, const std::vector<std::string>& keywords);
    void ListUniforms();

    GlHandle m_handle{GlHandle::Kind::Program};
    std::vector<Uniform> m_uniforms;
    // The last picture that drew with it.
    mutable int m_lastPicture = 0;
};

} // namespace detail
