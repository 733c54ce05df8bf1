/*
 * Keeps the player's haptics switch in memory and in the user prefs, and plays patterns while it
 * is on.
 */
#include "services/settings/HapticManager.h"

#include "core/services/IUserPrefs.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"

DESCRIBE(HapticManager) {
    STATE(m_hapticEnabled);
    INJECTS(m_userPrefs);
}

void HapticManager::OnContextStart() {
    m_hapticEnabled = m_userPrefs->GetBool(HAPTIC_ENABLED_KEY, true);
}

void HapticManager::SetHapticsEnabled(bool enabled) {
    m_hapticEnabled = enabled;
    m_userPrefs->SetBool(HAPTIC_ENABLED_KEY, enabled);
}

bool HapticManager::IsSupported() const {
    return Device::Current().Profile().hasHaptics;
}

// Returns the switch, not whether anything was felt: on a device without haptics it can still be
// true.
bool HapticManager::Haptic(HapticPattern pattern, const std::string& /*category*/) const {
    if (m_hapticEnabled) Device::Current().PlayHaptic(pattern);
    return m_hapticEnabled;
}
