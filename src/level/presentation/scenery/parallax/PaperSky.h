#pragma once

#include "engine/render/SpriteRenderer.h"

#include <array>
#include <string>
#include <vector>

class Material;

// The sky of the paper_sky shader. Its rows above the reach of a sheet's wavy edge are painted by a cheaper variant of
// the shader, which leaves that sheet out, where they are many enough to be worth a draw call of their own.
class PaperSky : public SpriteRenderer {
    DESCRIBED(PaperSky, SpriteRenderer)

protected:
    void Draw(DrawList& list) override;

private:
    // The material's keywords with that of a reach. The variants are not materials of their own, which would each be
    // a new object.
    const std::vector<std::string>& KeywordsFor(size_t reach);

    const Material* m_keywordsOf = nullptr;
    std::array<std::vector<std::string>, 3> m_keywords;
};
