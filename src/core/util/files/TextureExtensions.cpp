/*
 * Cuts the middle square out of a texture and resamples it to a new size.
 */
#include "core/util/files/TextureExtensions.h"

#include "engine/render/Texture.h"

#include <algorithm>

std::unique_ptr<Texture> TextureExtensions::CropToSquareAndResample(const Texture& texture, int size) {
    const Bitmap source = texture.ReadPixels();
    const Vector2 sourceSize = source.Size();
    // Share of each side that the square covers, in 0 to 1 coordinates. A 400 by 200 source gives
    // scale (0.5, 1) and offset (0.25, 0), so x samples run from 0.25 to just under 0.75.
    const Vector2 scale = std::min(sourceSize.x, sourceSize.y) / sourceSize;
    const Vector2 offset = (1.f - scale) / 2.f;
    Bitmap square({size, size});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 at = offset + scale * Vector2(x, y) / static_cast<float>(size);
            square.SetPixel(x, y, source.Sample(at.x, at.y));
        }
    }
    return std::make_unique<Texture>(std::move(square));
}
