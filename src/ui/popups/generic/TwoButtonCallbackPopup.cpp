/*
 * Runs a button's callback, or closes the popup if it has none at the time of the click; the
 * popups with two and three buttons share this through RunOrClose.
 */
#include "ui/popups/generic/TwoButtonCallbackPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TwoButtonCallbackPopup) {
    METHODS(Button1Clicked, Button2Clicked);
}

DESCRIBE(ThreeButtonCallbackPopup) {
    METHODS(Button3Clicked);
}

void TwoButtonCallbackPopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
}

void TwoButtonCallbackPopup::RunOrClose(const Delegate<>& callback) {
    callback ? callback() : Close();
}

DESCRIBE(FacebookConnectPopup) {}
