/*
 * Collects a reason and a comment about a player and sends them to the game server as one
 * operation. Setup has to come first, as it stores the tag that OnSubmit sends. OnButtonTap keeps
 * the chosen reason in m_selectedBtn, and OnSubmit checks the connection and the form before it
 * applies the operation. An error does not close the popup, so the player can try again with the
 * same input.
 */
#include "services/safety/PlayerInfoReportPopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/SocialOperations.h"
#include "backend/session/SkerryService.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"
#include "ui/popups/generic/HeaderlessConfirmationPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Markup.h"

DESCRIBE(PlayerInfoReportPopup) {
    FIELDS(m_selected, m_inactive, m_commentTxt, m_noNotification);
    INJECTS(m_clientOperationManager, m_service);
    METHODS(OnButtonTap, OnSubmit);
    STATE(m_tag, m_selectedBtn);
}

namespace {

void ShowSprite(const Ref<Button>& button, const Ref<Sprite>& sprite) {
    // A button without an Image keeps its look; the choice itself does not depend on it.
    if (const Ref<Image> image = button->GetComponent<Image>()) image->SetSprite(sprite);
}

} // namespace

void PlayerInfoReportPopup::Setup(const std::string& tag, const std::string& name) {
    m_tag = tag;
    // A name is the player's own words, not the game's tags.
    m_noNotification->SetArgument("name", Markup::Isolate(name));
}

void PlayerInfoReportPopup::OnButtonTap(Ref<Button> button) {
    if (!button) return;
    // With one reason chosen, a tap on a different button matches neither branch and does nothing.
    if (!m_selectedBtn) {
        ShowSprite(button, m_selected);
        m_selectedBtn = button;
    } else if (m_selectedBtn == button) {
        ShowSprite(button, m_inactive);
        m_selectedBtn = nullptr;
    }
}

// True means that something is missing. A comment of spaces alone counts as filled.
bool PlayerInfoReportPopup::IsNotValidReport() const {
    return !m_selectedBtn || m_commentTxt->Text().empty();
}

void PlayerInfoReportPopup::OnSubmit() {
    if (m_service->InternetReachability().Value() == NetworkReachability::NotReachable)
        return ShowErrorPopup("SIGNIN/signInNetworkErrorTitle", "SIGNIN/signInNetworkErrorMessage");
    // Must precede the operation below, which reads the chosen button without checking for null.
    if (IsNotValidReport()) return ShowErrorPopup("ERRORS/errorTitle", REPORT_MISSING_STATE_KEY);

    const auto result = m_clientOperationManager->Apply<ClientOperations::ReportPlayerOperation>(
        m_tag, std::vector<std::string>{m_selectedBtn->GetSceneObject()->Name()}, m_commentTxt->Text());
    if (result != ClientOperations::OperationResult::Succeed)
        return ShowErrorPopup("ERRORS/errorTitle", "ERRORS/errorServerResponseInvalid");

    const Ref<HeaderlessConfirmationPopup> confirmation = PopupHost::Show<HeaderlessConfirmationPopup>();
    confirmation->SetupOneButton(REPORT_SUCCESS_KEY, BUTTON_OK_KEY);
    // The report popup stays until the confirmation has been closed.
    confirmation->onClose.push_back({this, [this] { Close(); }});
}

void PlayerInfoReportPopup::ShowErrorPopup(const std::string& title, const std::string& message) {
    PopupHost::Show<GenericErrorPopup>({{"title", title}, {"message", message}, {"confirm", BUTTON_OK_KEY}});
}

bool PlayerInfoReportPopup::ShowPopupPreview(int /*state*/) {
    Setup("sample-player", "Tansy Fairweather");
    return true;
}
