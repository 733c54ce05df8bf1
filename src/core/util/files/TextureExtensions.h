#pragma once

#include <memory>

class Texture;

namespace TextureExtensions {

// The middle square of the texture, as a new one of size by size pixels.
std::unique_ptr<Texture> CropToSquareAndResample(const Texture& texture, int size);

} // namespace TextureExtensions
