#pragma once

#include "ui/popups/Popup.h"

// The teams screen as a popup; all that it shows is authored in its template.
class TeamPopup : public UI::Popup {
    DESCRIBED(TeamPopup, UI::Popup)
};
