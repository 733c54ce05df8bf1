#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/device/IDevice.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IUserPrefs;

// The game's one switch for haptic feedback, which it keeps in the player's save file. One for the whole run.
class HapticManager : public Object, public IStartable {
    DESCRIBED(HapticManager, Object)

public:
    static constexpr const char* HAPTIC_ENABLED_KEY = "haptics_enabled";

    void OnContextStart() override;

    bool HapticsEnabled() const { return m_hapticEnabled; }
    void SetHapticsEnabled(bool enabled);
    bool IsSupported() const;
    // Returns whether it played. The category only labels the call.
    bool Haptic(HapticPattern pattern, const std::string& category) const;

private:
    Inject<IUserPrefs> m_userPrefs;
    bool m_hapticEnabled = true;
};
