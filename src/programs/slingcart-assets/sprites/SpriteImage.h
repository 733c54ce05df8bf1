#pragma once

#include "engine/base/Json.h"
#include "programs/slingcart-assets/AssetBuild.h"
#include "programs/slingcart-assets/sprites/Raster.h"
#include "programs/slingcart-assets/sprites/SpriteDrawing.h"

// A sprite drawn and trimmed, before it has a place in an atlas.
class SpriteImage {
public:
    static constexpr int MaxSide = 4088;

    // Draws the sprite, unless the build's cache has it.
    SpriteImage(const AssetBuild& build, const SpriteDrawing& drawing);

    // Changes whenever the image does.
    static std::string KeyOf(const SpriteDrawing& drawing);
    // Whether the pixels along the edge of what it keeps are all transparent. A trimmed sprite keeps a transparent
    // pixel around its picture, and one drawn without a box was measured with room to spare.
    static bool HasClearEdge(const SpriteDrawing& drawing, const Json& layout);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Raster Pixels() const { return Raster::Unpack(m_packed, m_width, m_height); }
    // Size, content, pivot, border and scale, as the game reads them: in art pixels, with y up.
    const Json& Layout() const { return m_layout; }

private:
    int m_width;
    int m_height;
    Json m_layout;
    std::string m_packed;
};
