#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Writes Ogg Theora.
namespace VideoEncoder {

// Fills a frame's pixels: 0xRRGGBB words, the top row first.
using FramePainter = std::function<void(int frame, std::span<uint32_t> pixels)>;

std::string Encode(Vector2Int size, int framesPerSecond, int frameCount, const FramePainter& paint);

} // namespace VideoEncoder
