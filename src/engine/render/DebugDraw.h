#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

class DrawList;

// Marks over the picture, for finding faults. Each shows for so many real seconds, and for one frame at least.
namespace DebugDraw {

// In the world, seen through the main camera.
void Line(Vector2 from, Vector2 to, Color color = Color::White, float seconds = 0);
// In screen pixels, over everything.
void ScreenLine(Vector2 from, Vector2 to, Color color = Color::White, float seconds = 0);
void ScreenRect(const Rect& rect, Color color, float seconds = 0);

// For the renderer.
void AddWorldShapes(DrawList& list);
void AddScreenShapes(DrawList& list);

} // namespace DebugDraw
