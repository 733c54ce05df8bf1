#pragma once

#include "config/cheats/ICheatManager.h"
#include "engine/scene/DataAsset.h"

// What to leave out of the picture while capturing a video or screenshots for the store: the interface, effects,
// decorations, the camera's shake and the game's randomness. The debug cheats read it when a capture tool provides one.
class CaptureMenu : public DataAsset, public ICheatManager {
    DESCRIBED(CaptureMenu, DataAsset)

public:
    bool HideUI() const override { return m_toggleUI; }
    bool HidePopups() const override { return m_togglePopups; }
    bool HideDebugUI() const override { return m_toggleDebugUI; }
    void SetHideDebugUI(bool hide) { m_toggleDebugUI = hide; }
    bool HideVfx() const override { return m_toggleVfx; }
    bool HideAngerVfx() const override { return m_toggleAngerVfx; }
    bool HideVfxUIGoal() const override { return m_toggleVfxUIGoal; }
    bool DisableCameraShake() const override { return m_toggleCameraShake; }
    bool HideDecorationsForeground() const override { return m_toggleDecorationsForeground; }
    bool HideDecorationsBackground() const override { return m_toggleDecorationsBackground; }
    bool HideLensFlare() const override { return m_toggleLensFlare; }
    bool DisableMysteryBoxRandomization() const override { return m_disableMysteryBoxRandomization; }
    bool DisableWinStreak() const override { return m_disableWinStreak; }
    bool DisableRandomImmobility() const override { return m_disableRandomImmobility; }
    bool DisableEventTokenSpawn() const override { return m_disableEventTokenSpawn; }
    // Frames a second to capture at; 0 leaves the game's own.
    int TargetFPS() const { return m_targetFPS; }
    bool DisableLetterBoxCamera() const override { return m_disableLetterBoxCamera; }
    int TargetCameraSize() const override { return m_targetCameraSize; }
    bool TapToContinue() const override { return m_toggleTapToContinue; }

private:
    bool m_toggleUI = false;
    bool m_togglePopups = false;
    bool m_toggleDebugUI = false;
    bool m_toggleVfx = false;
    bool m_toggleAngerVfx = false;
    bool m_toggleVfxUIGoal = false;
    bool m_toggleCameraShake = false;
    bool m_toggleDecorationsForeground = false;
    bool m_toggleDecorationsBackground = false;
    bool m_toggleLensFlare = false;
    bool m_disableMysteryBoxRandomization = false;
    bool m_disableWinStreak = false;
    bool m_disableRandomImmobility = false;
    bool m_disableEventTokenSpawn = false;
    int m_targetFPS = 0;
    bool m_disableLetterBoxCamera = false;
    int m_targetCameraSize = 0;
    bool m_toggleTapToContinue = false;
};
