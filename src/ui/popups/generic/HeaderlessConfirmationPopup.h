#pragma once

#include "ui/popups/Popup.h"

class LocalizedRichText;

// A question without a title. Either button closes it. Subscribe to the answers after Setup.
class HeaderlessConfirmationPopup : public UI::Popup {
    DESCRIBED(HeaderlessConfirmationPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // With switched colours, "ok" is the red button.
    void Setup(const std::string& messageId, const std::string& okId, const std::string& cancelId,
               bool switchButtonColors = false);
    void SetupOneButton(const std::string& messageId, const std::string& okId);

    Observable<> OkObservable() const;
    Observable<> CancelObservable() const;
    const Ref<LocalizedRichText>& MessageLabel() const { return m_message; }

private:
    Ref<Button> m_okButton;
    Ref<Button> m_cancelButton;
    Ref<LocalizedRichText> m_message;
    Ref<LocalizedRichText> m_okText;
    Ref<LocalizedRichText> m_cancelText;
    bool m_colorsSwitched = false;
};
