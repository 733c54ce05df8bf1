#include "ui/popups/generic/SpinnerPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SpinnerPopup) {}

void SpinnerPopup::BackButtonPress() {
    if (GetContentValue("debugAllowClosing", false)) {
        Super::BackButtonPress();
    }
}
