#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Bitmap.h"

class DrawList;
class Material;
class MaterialProperties;
class Mesh;
class RenderTarget;
class Texture;

// Drawing on request. A null target is the screen. Every picture, the screen's too, has its first row at the bottom,
// so nothing ever needs flipping. All of these throw GraphicsUnavailable where there is no OpenGL ES 3.
namespace Graphics {

inline constexpr Rect WholeTarget{0, 0, 1, 1};

// Draws the game as it stands and returns the picture, opaque and of the logical screen's size.
Bitmap CaptureScreen();
// What the screen is drawn into. With a window it has the window's resolution.
RenderTarget& ScreenTarget();
// The same, holding this frame's picture: it is drawn now if the frame has not been.
RenderTarget& CurrentScreen();
// False in a run of which no picture has been wanted yet. Work that only serves the eye can then be skipped.
bool HasDrawn();

void Clear(RenderTarget* target, Color color, const Rect& viewport = WholeTarget);
void Draw(const DrawList& list, RenderTarget* target, const Rect& viewport = WholeTarget);
// Replaces the target's picture with the source's, passed through a material as "_MainTex".
void Copy(const Texture& source, RenderTarget* target, const Material* material = nullptr);
// The mesh's positions run from -1 to 1 across the target.
void DrawMesh(const Mesh& mesh, RenderTarget* target, const Material* material,
              const MaterialProperties* overrides = nullptr);

// A frame repaints only the pixels where its picture differs from the one that the screen holds, in a window that
// keeps its picture from one frame to the next, and off screen once asked to; one that differs nowhere paints none and
// is not shown again. The next picture is painted whole, as when the window's picture was lost.
void RepaintWhole();
void RepaintOnlyChangesOffScreen(bool only);
// The share of the screen's pixels that the last picture repainted: 1 where it was painted whole, 0 where it differed
// nowhere.
double RepaintedShare();

// What has just gone from the screen, such as a popup that has closed, is let go as what lingers over a scene that
// has just been loaded: once the screen has stood three seconds more, the textures from files that the second half of
// those did not draw, and the effects' spare targets. Each call begins the three seconds again.
void ReleaseWhenSettled();

struct Counts {
    int drawCalls = 0;
    int triangles = 0;
};

// Since the last drawn frame began.
Counts FrameCounts();

} // namespace Graphics
