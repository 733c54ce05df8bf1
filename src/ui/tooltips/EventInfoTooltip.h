#pragma once

#include <string>

#include "ui/tooltips/ToolTip.h"

// A tip of a few words beside the info button that opened it, such as the settings' word on notifications. It opens
// at the tap, through PopupHost::ShowToolTip, and the next tap closes it.
class EventInfoTooltip : public ToolTip {
    DESCRIBED(EventInfoTooltip, ToolTip)

public:
    // The text, without arguments.
    void SetLocalizationKey(const std::string& localizationKey);
};
