/*
 * Puts the network's name into the warning text by passing its text id as the label's "Network"
 * argument.
 */
#include "backend/signin/SignInDisconnectPopup.h"

#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(SignInDisconnectPopup) {
    FIELDS(m_localizedWarningInfo);
}

void SignInDisconnectPopup::SetData(const std::string& localizationKey) {
    m_localizedWarningInfo->SetLocalizableArgument("Network", localizationKey);
}
