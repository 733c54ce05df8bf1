/*
 * Measures frames and shows the figures in a label that the D key switches. Statistics are updated
 * even while the label is hidden, so they are current when it returns.
 */
#include "tools/cheats/FPSCounter.h"

#include "config/cheats/ICheatManager.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

DESCRIBE(FPSCounter) {
    FIELDS(fpsLabel);
    OPTIONAL_FIELDS(showState);
    INJECTS(m_cheatManager);
}

std::string FPSCounter::LabelText(const FrameStats& stats) {
    // The time is the longest frame, in seconds until multiplied, not the average: 60 fps with a
    // 0.05 s peak reads "FPS 60.00 (50.00ms)".
    return Format("FPS {0:00.00} ({1:00.00}ms)", stats.avgFps, stats.highestFrameTime * 1000);
}

void FPSCounter::OnAwake() {
    fullStats = FrameStats::Create();
    if (!m_cheatManager->HideDebugUI()) {
        showState = ShowState::FPS;
        fpsLabel->SetEnabled(true);
    }
    // Also applies a showState set beforehand, when debug UI is hidden.
    fpsLabel->SetEnabled(showState != ShowState::Hide);
}

void FPSCounter::OnLateFrame() {
    fullStats.UpdateFrame();
    UpdateLabel();
    if (Input::KeyWentDown(InputKey::D)) Toggle();
}

void FPSCounter::UpdateLabel() {
    if (fpsLabel) fpsLabel->SetText(LabelText(fullStats));
}

void FPSCounter::Toggle() {
    showState = NextShowState(showState);
    if (fpsLabel) fpsLabel->SetEnabled(showState != ShowState::Hide);
}
