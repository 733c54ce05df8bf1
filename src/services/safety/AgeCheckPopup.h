#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "ui/popups/Popup.h"

class ISkerryServices;

// Asks a new player for their age. TODO(age-check): nobody is asked.
class AgeCheckPopup : public UI::Popup {
    DESCRIBED(AgeCheckPopup, UI::Popup)

public:
    // Ends when the backend has been told.
    static Routine AgeCheckFlow(Ref<ISkerryServices> /*services*/) { co_return; }
};
