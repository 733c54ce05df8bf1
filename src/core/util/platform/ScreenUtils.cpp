/*
 * Compares the screen's aspect with 16:9 to derive a height and width factors.
 */
#include "core/util/platform/ScreenUtils.h"

#include "engine/base/Math.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace ScreenUtils {
namespace {

constexpr float ReferenceAspect = 16.f / 9.f;

} // namespace

int CorrectedHeight() {
    // A 4:3 screen gives 1920 / (4/3) = 1440; a 2:1 screen keeps 1080.
    return Screen::Aspect() < ReferenceAspect ? Math::CeilToInt(REFERENCE_WIDTH / Screen::Aspect()) : REFERENCE_HEIGHT;
}

float AspectRatioCorrectionX() {
    // A 2:1 screen gives 1.125, a 4:3 screen 0.75.
    return Screen::Aspect() / ReferenceAspect;
}
float ExpandAspectRatioCorrectionX() {
    return std::max(AspectRatioCorrectionX(), 1.f);
}

} // namespace ScreenUtils
