#pragma once

#include <string>

#include "ui/popups/Popup.h"

class Label;

// A title and a message for testers, in their own words. Only builds with cheats show it.
class DebugPopup : public UI::Popup {
    DESCRIBED(DebugPopup, UI::Popup)

public:
    // Nothing, and no popup, without cheats.
    static Ref<DebugPopup> Show(const std::string& title, const std::string& message);
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    Ref<Label> m_title;
    Ref<Label> m_message;
};
