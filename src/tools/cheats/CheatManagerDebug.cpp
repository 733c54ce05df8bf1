/*
 * Looks up the capture settings at each call and gives neutral answers when there are none.
 */
#include "tools/cheats/CheatManagerDebug.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "tools/cheats/CaptureMenu.h"
#include "tools/dev/GlobalGameReferenceManager.h"

DESCRIBE(CheatManagerDebug) {}

void CheatManagerDebug::Initialize() {
    const CaptureMenu* capture = GlobalGameReferenceManager::CaptureMenu();
    // At 0 or below the frame rate is left alone.
    if (capture && capture->TargetFPS() > 0) Screen::SetTargetFrameRate(capture->TargetFPS());
}

int CheatManagerDebug::TargetCameraSize() const {
    const ICheatManager* settings = GlobalGameReferenceManager::CaptureMenu();
    // No settings gives -1, as in the release manager; settings at their default give 0.
    return settings ? settings->TargetCameraSize() : -1;
}

bool CheatManagerDebug::Ask(bool (ICheatManager::*flag)() const) {
    const ICheatManager* settings = GlobalGameReferenceManager::CaptureMenu();
    return settings && (settings->*flag)();
}
