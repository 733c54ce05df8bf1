/*
 * Registers the capture settings' fields with the reflection layer, all of them as optional ones;
 * a field left out has the header's default, which is off or 0.
 */
#include "tools/cheats/CaptureMenu.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CaptureMenu) {
    OPTIONAL_FIELDS(m_toggleUI, m_togglePopups, m_toggleDebugUI, m_toggleVfx, m_toggleAngerVfx, m_toggleVfxUIGoal,
                    m_toggleCameraShake, m_toggleDecorationsForeground, m_toggleDecorationsBackground,
                    m_toggleLensFlare, m_disableMysteryBoxRandomization, m_disableWinStreak, m_disableRandomImmobility,
                    m_disableEventTokenSpawn, m_targetFPS, m_disableLetterBoxCamera, m_targetCameraSize,
                    m_toggleTapToContinue);
}
