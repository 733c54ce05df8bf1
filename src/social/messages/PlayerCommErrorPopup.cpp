/*
 * Sets up one popup as either of two notices without a button, offline or claimed before; with
 * neither setup called, the support button is left as built and opens the help center. IsOpen
 * holds from construction until Close runs.
 */
#include "social/messages/PlayerCommErrorPopup.h"

#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "services/support/SupportDeskManager.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayerCommErrorPopup) {
    FIELDS(m_text, m_title, m_button, m_open);
    INJECTS(m_supportDeskManager);
    METHODS(OpenSupport);
}

void PlayerCommErrorPopup::OnAwake() {
    Super::OnAwake();
    if (const Ref<Button> support = m_button->GetComponent<Button>())
        support->OnClick().Add(this, &PlayerCommErrorPopup::OpenSupport);
}

void PlayerCommErrorPopup::SetupOffline() {
    m_text->SetText("INBOX/offline");
    m_title->SetText("ERRORS/errorTitle");
    m_text->SetAlignment(Align::Center);
    m_button->SetActive(false);
}

void PlayerCommErrorPopup::SetupClaimedBefore() {
    m_text->SetText("INBOX/claimedBefore");
    m_title->SetText("INBOX/claimedBeforeTitle");
    m_text->SetAlignment(Align::Center);
    m_button->SetActive(false);
}

void PlayerCommErrorPopup::OpenSupport() {
    // Without a stored customer id a placeholder goes along, so the help center opens either way.
    const std::string customerId =
        KeyValueStore::HasKey("LastCustomerId") ? KeyValueStore::GetString("LastCustomerId") : MissingCustomerId;
    m_supportDeskManager->ShowHelpCenter(customerId);
}

void PlayerCommErrorPopup::Close() {
    // Cleared before the base class closes, so whatever that runs already finds IsOpen false.
    m_open = false;
    Super::Close();
}
