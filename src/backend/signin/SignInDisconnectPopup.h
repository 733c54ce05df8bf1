#pragma once

#include "ui/popups/generic/TwoButtonCallbackPopup.h"

class LocalizedRichText;

// Asks before the sign-in network is unlinked. Its first button is the yes.
class SignInDisconnectPopup : public TwoButtonCallbackPopup {
    DESCRIBED(SignInDisconnectPopup, TwoButtonCallbackPopup)

public:
    // The text id of the network's name.
    void SetData(const std::string& localizationKey);

private:
    Ref<LocalizedRichText> m_localizedWarningInfo;
};
