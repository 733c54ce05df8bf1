#pragma once

// The resolution that the interface is drawn for, and corrections for screens of another shape.
namespace ScreenUtils {

inline constexpr int REFERENCE_WIDTH = 1920;
inline constexpr int REFERENCE_HEIGHT = 1080;

constexpr int ReferenceWidth() {
    return REFERENCE_WIDTH;
}
constexpr int ReferenceHeight() {
    return REFERENCE_HEIGHT;
}
// The reference height, or more on a screen that is narrower than the reference.
int CorrectedHeight();
// How many times wider than the reference the screen's shape is.
float AspectRatioCorrectionX();
// The same, but never below 1.
float ExpandAspectRatioCorrectionX();

} // namespace ScreenUtils
