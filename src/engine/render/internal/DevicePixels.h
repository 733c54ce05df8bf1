#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string_view>

// Pictures as the graphics device holds them: premultiplied, and in levels that halve.
namespace detail::DevicePixels {

// From a picture file; empty when it cannot be read. A PNG is halved as it is read, and never held at its full size.
std::optional<Bitmap> Decode(std::string_view bytes, bool halfSize);
Bitmap Halved(const Bitmap& pixels);

} // namespace detail::DevicePixels
