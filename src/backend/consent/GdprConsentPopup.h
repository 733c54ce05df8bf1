#pragma once

#include "backend/kit/Consents.h"
#include "ui/popups/Popup.h"

class Button;
class Label;

// Asks the data-protection question, in the backend's own words. It must be answered, here or on the options page.
class GdprConsentPopup : public UI::Popup {
    DESCRIBED(GdprConsentPopup, UI::Popup)

public:
    using Consent = Skerry::Consents::Consent;

    void Setup(const Consent& consent, Delegate<> onAccept, Delegate<> onDecline, Delegate<> onRespondedFromOptions);
    void HandleAnswerFromOptions(ConsentAnswer answer);
    void BackButtonPress() override {}

private:
    void SetupAnswer(Button& button, Delegate<> onAnswer);
    void SetupLink(Button& button, const Skerry::Consents::Section* section, bool& viewed);
    static void ShowPageOrWhereItIs(const std::string& title, const std::string& url);

    Ref<Label> m_titleText;
    Ref<Label> m_bodyText;
    Ref<Label> m_acceptText;
    Ref<Label> m_declineText;
    Ref<Label> m_optionsText;
    Ref<Label> m_privacyText;
    Ref<Button> m_acceptButton;
    Ref<Button> m_declineButton;
    Ref<Button> m_optionsButton;
    Ref<Button> m_privacyButton;

    // Whether the player has opened the options or the privacy page.
    bool m_optionsViewed = false;
    bool m_privacyViewed = false;
    Delegate<> m_onRespondedFromOptions;
};
