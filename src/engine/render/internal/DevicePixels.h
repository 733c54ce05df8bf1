#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures as the graphics device holds them: premultiplied, and in levels that halve.
namespace detail::DevicePixels {

// From a picture file; empty when it cannot be read. A PNG is halved as it is read, and never held at its full size.
// The room that it is inflated in is kept for the next picture, unless it may be called `onAnyThread`.
std::optional<Bitmap> Decode(std::string_view bytes, bool halfSize, bool onAnyThread = false);
Bitmap Halved(const Bitmap& pixels);
// Frees the room that the main thread keeps for decoding the next picture.
void LetGoOfRoom();
// Frees that room when no picture was decoded in it since the last call; meant for the end of each picture of the
// screen.
void LetGoOfIdleRoom();
// How many bytes that room holds.
size_t RoomKept();

// The levels of a picture file, each half the one before and premultiplied, in a form that loads several times quicker
// than a PNG: one inflation gives the rows as the device takes them.
std::string Pack(const std::vector<Bitmap>& levels, std::string_view picture);
bool IsPacked(std::string_view bytes);
// Hands each level's size and rows, from the largest down, to `take`; false, before the first, when the bytes are not
// sound or were made from another picture. The rows last until the next call. For the main thread.
bool Unpack(std::string_view bytes, std::string_view picture,
            const std::function<void(int level, Vector2Int size, const uint8_t* rows)>& take);

} // namespace detail::DevicePixels
