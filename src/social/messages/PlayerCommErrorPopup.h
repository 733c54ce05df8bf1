#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class LocalizedRichText;
class SupportDeskManager;

// Tells the player that the inbox needs the network, or that a reward could not be claimed, with a way to support, or
// that it had been claimed before.
class PlayerCommErrorPopup : public UI::Popup {
    DESCRIBED(PlayerCommErrorPopup, UI::Popup)

public:
    static constexpr const char* MissingCustomerId = "Missing customer Id";

    void SetupOffline();
    // The gift had been collected before, perhaps on another device, and has left the inbox.
    void SetupClaimedBefore();
    void OpenSupport();
    void Close() override;
    // The claim that failed waits while it is set.
    bool IsOpen() const { return m_open; }

private:
    void OnAwake() override;

    Ref<LocalizedRichText> m_text;
    Ref<LocalizedRichText> m_title;
    Ref<SceneObject> m_button;
    Inject<SupportDeskManager> m_supportDeskManager;
    bool m_open = true;
};
