/*
 * Gives fixed answers to the cheat flags, so that code asking an ICheatManager needs no branch of
 * its own for a build without capture settings. Nothing is looked up or stored, and the answers
 * stay the same for the whole run.
 */
#pragma once

#include "config/cheats/ICheatManager.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// The flags as players have them.
class CheatManagerRelease : public Object, public ICheatManager, public IDisposable {
    DESCRIBED(CheatManagerRelease, Object)

public:
    // It holds nothing to let go of.
    void Dispose() override {}
    // The anger meter is players' to fill.
    void SetFullGrumbleMeter() {}

    bool HideUI() const override { return false; }
    bool HideVfx() const override { return false; }
    // The one flag that is on: the debug interface stays hidden here, while the other flags leave
    // the game as it is.
    bool HideDebugUI() const override { return true; }
    bool DisableCameraShake() const override { return false; }
    bool HidePopups() const override { return false; }
    bool HideLensFlare() const override { return false; }
    bool HideDecorationsForeground() const override { return false; }
    bool DisableMysteryBoxRandomization() const override { return false; }
    bool HideDecorationsBackground() const override { return false; }
    bool HideVfxUIGoal() const override { return false; }
    bool HideAngerVfx() const override { return false; }
    bool DisableEventTokenSpawn() const override { return false; }
    bool DisableWinStreak() const override { return false; }
    bool DisableRandomImmobility() const override { return false; }
    bool DisableLetterBoxCamera() const override { return false; }
    // Negative, so it can't be taken for a size; the debug manager gives the same without
    // settings.
    int TargetCameraSize() const override { return -1; }
    bool TapToContinue() const override { return false; }
};
