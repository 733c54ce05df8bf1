/*
 * Measures every frame, refreshes the label and, in the extended state, draws the recent frames as
 * bars. OnAwake fills the ring before OnLateFrame first writes to it. The key is read before the
 * drawing, so a switch to the extended state shows its graph in the same frame.
 */
#include "tools/cheats/map/FPSCounter.h"

#include "core/util/logging/Debug.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Label.h"
#include "tools/cheats/FPSCounter.h"

namespace PaddockMeta {

DESCRIBE(FPSCounter) {
    OPTIONAL_FIELDS(fpsLabel, materials, showGraph);
    STATE(showState);
}

void FPSCounter::OnAwake() {
    fullStats = FrameStats::Create();
    fullStats.targetFrameTime = 1 / FrameStats::TARGET_FRAME_RATE;
}

void FPSCounter::OnLateFrame() {
    fullStats.UpdateFrame();
    UpdateLabel();
    if (Input::KeyWentDown(InputKey::D)) Toggle();
    m_drewGraph = false;
    if (showState == ShowState::FPSExtended) DrawFrameStatsGraph();
}

void FPSCounter::UpdateLabel() {
    if (fpsLabel) fpsLabel->SetText(::FPSCounter::LabelText(fullStats));
}

void FPSCounter::Toggle() {
    showState = NextShowState(showState);
    // Measuring goes on while the label is hidden, so the figures are current when it returns.
    if (fpsLabel) fpsLabel->SetEnabled(showState != ShowState::Hide);
}

// Each bar is a frame, the oldest in the ring first and then the latest, rising to the top of the background at full
// rate and above it when slower.
void FPSCounter::DrawFrameStatsGraph() {
    if (materials.size() < 3) {
        Debug::LogError("Please Assign a material on the inspector");
        return;
    }
    const Vector2 screen(Screen::Size());
    const float height = GRAPH_HEIGHT * screen.y;
    DebugDraw::ScreenRect(Rect::FromMinMax({0, 0}, {screen.x, height}), materials[0]->GetColor());
    for (int bar = 0; bar < FrameStats::SHOWED_FRAMES_COUNT; ++bar) {
        // A step of 0.005 spreads the 200 bars over the width, the last at 0.995 of it.
        const float x = 0.005f * float(bar) * screen.x;
        const float duration = fullStats.frameTimeCache[fullStats.SlotBefore(bar)];
        // At a target of 1/60 s, a frame of 1/30 s draws a bar twice the background's height, 0.3
        // of the screen.
        DebugDraw::ScreenLine({x, 0}, {x, height * duration / fullStats.targetFrameTime}, materials[1]->GetColor());
    }
    m_drewGraph = true;
}

} // namespace PaddockMeta
