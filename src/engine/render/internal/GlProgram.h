#pragma once

#include "engine/base/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/internal/GlHandle.h"

#include <string>
#include <vector>

namespace detail {

// A compiled shader. One that does not compile logs the compiler's message and paints magenta.
class GlProgram {
public:
    // Added for drawing into a mask: faint pixels are dropped.
    static constexpr const char* MaskKeyword = "WRITING_MASK";

    GlProgram(const std::string& name, const std::string& source, const std::vector<std::string>& keywords);

    bool IsStale() const { return !m_handle; }
    // Makes it current and gives every uniform its value.
    void Use(const DrawList::State& state, const Rect& view, Vector2 pixels) const;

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
};

} // namespace detail
