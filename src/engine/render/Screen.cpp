/*
 * Holds the size, safe area and frame rates of the logical screen as one state per run, and fits
 * the screen's shape into a window.
 */
#include "engine/render/Screen.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <optional>

namespace Screen {
namespace {

struct State {
    Vector2Int size = DefaultSize;
    std::optional<Rect> safeArea;
    int targetFrameRate = 0;
    int restingFrameRate = 0;
};

PerRun<State> s_screen;

} // namespace

void SetSize(Vector2Int size) {
    // At least one pixel each way, so that Aspect and FitInto never divide by zero.
    s_screen->size = glm::max(size, Vector2Int(1));
}

Vector2Int Size() {
    return s_screen->size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Aspect() {
    return static_cast<float>(Width()) / Height();
}

Rect SafeArea() {
    // While unset it is worked out anew on each call, and so follows a later SetSize.
    return s_screen->safeArea.value_or(Rect::FromMinMax(Vector2(0), Size()));
}

void SetSafeArea(const Rect& area) {
    s_screen->safeArea = area;
}

int TargetFrameRate() {
    return s_screen->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    s_screen->targetFrameRate = framesPerSecond;
}

int RestingFrameRate() {
    return s_screen->restingFrameRate;
}

void SetRestingFrameRate(int framesPerSecond) {
    s_screen->restingFrameRate = std::max(0, framesPerSecond);
}

Rect FitInto(Vector2Int windowSize) {
    const Vector2 scales = Vector2(windowSize) / Vector2(Size());
    // The smaller scale keeps both sides inside: 1280 by 720 in a window of 1920 by 1200 has
    // scales 1.5 and 1.67, which gives 1920 by 1080 with its corner at (0, 60).
    const Vector2 size = glm::max(glm::round(Vector2(Size()) * std::min(scales.x, scales.y)), Vector2(1));
    const Vector2 corner = glm::floor((Vector2(windowSize) - size) / 2.f);
    return Rect::FromMinMax(corner, corner + size);
}

} // namespace Screen
