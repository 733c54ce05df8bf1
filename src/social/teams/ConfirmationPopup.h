#pragma once

#include <functional>
#include <string>

#include "ui/popups/Popup.h"

class Button;
class LocalizedRichText;

// The yes-or-no question of the team screens: joining, leaving, kicking, promoting and reporting.
class ConfirmationPopup : public UI::Popup {
    DESCRIBED(ConfirmationPopup, UI::Popup)

public:
    using Action = std::function<void()>;

    // Either button closes it and then runs its action, if any.
    static Ref<ConfirmationPopup> Show(const std::string& titleId, const std::string& messageId, Action yes,
                                       Action no = {});

    void Setup(const std::string& titleId, const std::string& messageId, Action yes, Action no);
    void Setup(Action yes, Action no);
    void SetButtonLocalizationKeys(const std::string& yesId, const std::string& noId);
    void FlipButtonColors();

    const Ref<LocalizedRichText>& Title() const { return m_title; }
    const Ref<LocalizedRichText>& Message() const { return m_message; }
    bool SupportsLocalizationScreenshots() const override { return false; }

protected:
    void OnAppeared() override;

private:
    Ref<LocalizedRichText> m_title;
    Ref<LocalizedRichText> m_message;
    Ref<Button> m_yesButton;
    Ref<Button> m_noButton;
    bool m_setupDone = false;
};
