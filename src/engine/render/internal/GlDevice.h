#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

#include "engine/render/internal/ScreenChanges.h"

#include <functional>
#include <optional>
#include <span>

class DrawList;
class RenderTarget;

// Turns draw lists into OpenGL calls. Viewports are fractions of the target, from its lower left.
namespace detail::GlDevice {

void Clear(const RenderTarget& target, const Rect& viewport, Color color);
// Shows the list's view in the viewport; within each of the boxes alone where any are given, which must share no
// pixel. Gives the number of draw calls.
int Draw(const DrawList& list, const RenderTarget& target, const Rect& viewport, std::span<const PixelBox> within = {});
// Has the device start on what it has been given, and meanwhile calls `work` until it has painted or `work` says that
// nothing is left to do.
void FlushWhile(const std::function<bool()>& work);
// The software rasteriser keeps what a piece of its work drew with and into, deleted or not, until another piece takes
// its place: on the map, which sends only a few in each picture, a level's textures and camera's target outlasted the
// level by several levels. Once its places are all taken, as the device has them be while a context off screen is new,
// the next piece lets go of them; elsewhere sending as many pieces as it has places most often does.
void LetGoOfPastWork();
// Frees the buffers that lists are copied into, which keep the size of the largest list since; the lists after have
// them made again at the size that they need.
void LetGoOfBuffers();
// Until it is lifted, what is cleared or drawn keeps within these pixels of its target.
void KeepWithin(const std::optional<PixelBox>& pixels);
// Puts a picture into an area of the window, in its pixels, with black around it.
void Present(const RenderTarget& picture, const Rect& area);

} // namespace detail::GlDevice
