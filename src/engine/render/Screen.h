#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

// The logical screen, in pixels from its lower left corner. Its size is fixed for the run, whatever the window does.
namespace Screen {

inline constexpr Vector2Int DefaultSize{1280, 720};

// The program calls this once, before the first scene loads.
void SetSize(Vector2Int size);
Vector2Int Size();
int Width();
int Height();
float Aspect();

// The part that no notch or system bar covers; all of it unless set.
Rect SafeArea();
void SetSafeArea(const Rect& area);

// The most frames a second that the program should draw; 0, as at first, leaves that to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// The most frames a second once the player has left the game alone for a while, where nothing on the screen moves
// faster than a cloud; 0, as at first, keeps to the target.
int RestingFrameRate();
void SetRestingFrameRate(int framesPerSecond);

// The largest centred area of a window, in whole pixels, that has the screen's shape.
Rect FitInto(Vector2Int windowSize);

} // namespace Screen
