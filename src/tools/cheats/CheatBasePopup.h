#pragma once

#include "core/events/assets/GameEventListener.h"
#include "ui/popups/Popup.h"

// A testers' popup that stays open on the back key and answers the event that opens the log console.
class CheatBasePopup : public UI::Popup {
    DESCRIBED(CheatBasePopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
    void BackButtonPress() override {}

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    GameEventListener m_openDebugLogListener;
};
