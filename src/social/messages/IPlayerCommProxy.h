#pragma once

#include <string>

#include "engine/async/Streams.h"
#include "engine/base/Delegate.h"

// What the feed's controller needs of the map: the language, the store's link, links opened with a fallback, the
// player's state brought up to date after a claim, a popup for claimed rewards still to be shown, and fonts for the
// characters of the messages' texts.
class IPlayerCommProxy {
public:
    virtual ~IPlayerCommProxy() = default;

    // May be given an empty callback.
    virtual void UpdatePlayerState(Delegate<> onDone) = 0;
    virtual std::string Language() const = 0;
    virtual std::string StoreURL() const = 0;
    // Opens the link, or the backup link when the first does not take the player out of the game within a second.
    virtual void ProcessUrl(const std::string& url, const std::string& backupUrl, Delegate<> onLoaded) = 0;
    // Whether a popup for claimed rewards was shown; then the callback runs once it has gone.
    virtual bool CreatePopupForPendingBundles(Delegate<> onDone) = 0;
    // Yields once the game's fonts can draw every character of the text, loading what they lack.
    virtual Observable<bool> EnsureFontAtlas(const std::string& text) = 0;
};
