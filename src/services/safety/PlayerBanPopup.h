#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "ui/popups/Popup.h"

class LocalizedRichText;

// Tells a banned player why, and for how long. Its only way out is out of the game.
class PlayerBanPopup : public UI::Popup {
    DESCRIBED(PlayerBanPopup, UI::Popup)

public:
    // The largest date means for good.
    void Setup(int reason, DateTime bannedUntil);
    void CloseApplication();
    void BackButtonPress() override {}

private:
    Ref<LocalizedRichText> m_info;
};
