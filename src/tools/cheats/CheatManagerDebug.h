/*
 * Answers the cheat flags by passing each question on to the capture settings. The bool getters
 * hand Ask a pointer to the interface member of their own name, and Ask looks the settings up
 * again on each call, so no answer is cached here. The frame rate differs: it is read only in
 * Initialize.
 */
#pragma once

#include "config/cheats/ICheatManager.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// The flags as the capture settings have them. Without those, every flag is off.
class CheatManagerDebug : public Object, public ICheatManager, public IStartable, public IDisposable {
    DESCRIBED(CheatManagerDebug, Object)

public:
    void OnContextStart() override { Initialize(); }
    // With capture settings, the game runs at the frame rate that they capture at.
    void Initialize();
    void Dispose() override {}

    bool HideUI() const override { return Ask(&ICheatManager::HideUI); }
    bool HideVfx() const override { return Ask(&ICheatManager::HideVfx); }
    // With no capture settings this is false, so the debug interface shows, whereas the release
    // manager hides it.
    bool HideDebugUI() const override { return Ask(&ICheatManager::HideDebugUI); }
    bool DisableCameraShake() const override { return Ask(&ICheatManager::DisableCameraShake); }
    bool HidePopups() const override { return Ask(&ICheatManager::HidePopups); }
    bool HideLensFlare() const override { return Ask(&ICheatManager::HideLensFlare); }
    bool HideDecorationsForeground() const override { return Ask(&ICheatManager::HideDecorationsForeground); }
    bool DisableMysteryBoxRandomization() const override { return Ask(&ICheatManager::DisableMysteryBoxRandomization); }
    bool HideDecorationsBackground() const override { return Ask(&ICheatManager::HideDecorationsBackground); }
    bool HideVfxUIGoal() const override { return Ask(&ICheatManager::HideVfxUIGoal); }
    bool HideAngerVfx() const override { return Ask(&ICheatManager::HideAngerVfx); }
    bool DisableEventTokenSpawn() const override { return Ask(&ICheatManager::DisableEventTokenSpawn); }
    bool DisableWinStreak() const override { return Ask(&ICheatManager::DisableWinStreak); }
    bool DisableRandomImmobility() const override { return Ask(&ICheatManager::DisableRandomImmobility); }
    bool DisableLetterBoxCamera() const override { return Ask(&ICheatManager::DisableLetterBoxCamera); }
    bool TapToContinue() const override { return Ask(&ICheatManager::TapToContinue); }
    int TargetCameraSize() const override;

private:
    // The pointer names the interface's member, yet the call through it is virtual, so it reaches
    // the settings' override. A new bool flag needs only a one-line getter.
    static bool Ask(bool (ICheatManager::*flag)() const);
};
