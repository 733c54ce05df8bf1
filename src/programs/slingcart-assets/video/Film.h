#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Json.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A *.video.json file: sprites that move over a 1920 x 1080 stage, whose origin is its centre and whose y points up.
class Film {
public:
    // A built sprite: its record, and the PNG file of its atlas page.
    struct Art {
        Json layout;
        std::string page;
    };

    Film(const Json& json, const std::function<Art(const std::string& sprite)>& artOf);
    ~Film();

    Vector2Int Size() const { return m_size; }
    int FramesPerSecond() const { return m_framesPerSecond; }
    int FrameCount() const { return m_frameCount; }
    // Into 0xRRGGBB words, the top row first.
    void Paint(int frame, std::span<uint32_t> pixels) const;

private:
    struct Layer;

    Vector2Int m_size;
    int m_framesPerSecond;
    int m_frameCount;
    Color m_background;
    std::vector<Layer> m_layers;
};
