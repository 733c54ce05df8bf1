#pragma once

#include <string>

#include "engine/base/Delegate.h"
#include "engine/net/Url.h"

namespace Skerry {

class Session;

// The browser that opens over the game.
struct Browser {
    enum class State { Shown, Hidden };

    static void Open(const std::string& url, Delegate<void(State)> onStateChanged);
};

// The backend's privacy centre, with its terms and how to erase the player's data, in the system's browser.
struct PrivacyWeb {
    static std::string Address(const Session& session, const std::string& locale, HttpFields arguments);
    // False when the device could not open it.
    static bool Open(const Session& session, const std::string& locale, HttpFields arguments);
};

} // namespace Skerry
