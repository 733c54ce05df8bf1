#pragma once

// What can be trimmed from the game for testing and for capturing pictures. Game code asks this, and never whether it
// is a debug build.
class ICheatManager {
public:
    virtual ~ICheatManager() = default;

    virtual bool HideUI() const = 0;
    virtual bool HideVfx() const = 0;
    virtual bool HideDebugUI() const = 0;
    virtual bool DisableCameraShake() const = 0;
    virtual bool HidePopups() const = 0;
    virtual bool HideLensFlare() const = 0;
    virtual bool HideDecorationsForeground() const = 0;
    virtual bool DisableMysteryBoxRandomization() const = 0;
    virtual bool HideDecorationsBackground() const = 0;
    virtual bool HideVfxUIGoal() const = 0;
    virtual bool HideAngerVfx() const = 0;
    virtual bool DisableEventTokenSpawn() const = 0;
    virtual bool DisableWinStreak() const = 0;
    virtual bool DisableRandomImmobility() const = 0;
    virtual bool DisableLetterBoxCamera() const = 0;
    // The camera's size while the letter box is disabled.
    virtual int TargetCameraSize() const = 0;
    virtual bool TapToContinue() const = 0;
};
