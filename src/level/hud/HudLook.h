#pragma once

// What is left of a group of buttons while it would be in the way of a shot.
inline constexpr float HudFadedAlpha = 0.15f;
