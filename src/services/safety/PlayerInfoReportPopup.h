#pragma once

#include <string>

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class ClientOperationManager;
class LocalizedRichText;
class SkerryService;
class Sprite;
class TextInput;

// Reports another player to the game server, for one reason and with a comment. The reasons are the buttons of the
// template, each named by the code that it sends.
class PlayerInfoReportPopup : public UI::Popup {
    DESCRIBED(PlayerInfoReportPopup, UI::Popup)

public:
    static constexpr const char* REPORT_MISSING_STATE_KEY = "PLAYERSAFETY/pleaseState";
    static constexpr const char* REPORT_SUCCESS_KEY = "PLAYERSAFETY/reportSuccess";
    static constexpr const char* BUTTON_OK_KEY = "PLAYERSAFETY/ok";

    void Setup(const std::string& tag, const std::string& name);
    // One reason at a time: another can be chosen once the chosen one is tapped again.
    void OnButtonTap(Ref<Button> button);
    void OnSubmit();
    static void ShowErrorPopup(const std::string& title, const std::string& message);
    bool IsNotValidReport() const;
    bool ShowPopupPreview(int state) override;

private:
    Ref<Sprite> m_selected;
    Ref<Sprite> m_inactive;
    Ref<TextInput> m_commentTxt;
    Ref<LocalizedRichText> m_noNotification;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SkerryService> m_service;

    std::string m_tag;
    Ref<Button> m_selectedBtn;
};
