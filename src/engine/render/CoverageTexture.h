#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

// White, as covering as each of its pixels says: the glyphs of text. It keeps one byte a pixel where a bitmap would
// keep four, and sends the device only the rows that have changed.
class CoverageTexture : public Texture {
public:
    CoverageTexture(Vector2Int size, std::string name);

    // For changes in place to `count` rows from row `first` up, each Width() bytes; clear until written. They show when
    // the texture is next drawn.
    uint8_t* EditRows(int first, int count);

    Bitmap ReadPixels() const override;
    unsigned DeviceTexture() const override;

private:
    std::vector<uint8_t> m_coverage;
    // The rows that the device has yet to take, [first, end).
    mutable int m_firstStale = 0;
    mutable int m_endStale = 0;
};
