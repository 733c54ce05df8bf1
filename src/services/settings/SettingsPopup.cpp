/*
 * Draws the settings page from the managers and stored values that own each setting, and sends
 * taps back to them. OnAwake wires the buttons and shows sound, haptics and the customer id; Init
 * adds notifications, the account and the sync state, and starts the server ping. A toggle changes
 * the owner first and then redraws from what the owner reports, so the popup keeps no copy of the
 * setting. The save button's caption and its action both depend on IsAnyNetworkConnected, and they
 * have to go on agreeing.
 */
#include "services/settings/SettingsPopup.h"

#include "backend/kit/Browser.h"
#include "backend/kit/Consents.h"
#include "backend/kit/Session.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "backend/signin/SignInConnectPopup.h"
#include "backend/signin/SignInDisconnectPopup.h"
#include "config/build/BuildConfig.h"
#include "services/diagnostics/InternetErrorState.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/PushNotifications.h"
#include "services/settings/HapticManager.h"
#include "services/settings/ISettingsInbox.h"
#include "services/settings/LanguagePopup.h"
#include "services/support/SupportDeskManager.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/CreditsPopup.h"
#include "ui/popups/generic/PageNotOpenedPopup.h"
#include "ui/popups/generic/PagePopup.h"
#include "ui/popups/generic/SpinnerPopup.h"
#include "ui/tooltips/EventInfoTooltip.h"

#include "engine/async/Tween.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

using Skerry::NetworkProvider;

DESCRIBE(SettingsPopup) {
    FIELDS(m_saveProgressButton, m_eraseDataButton, m_creditsButton, m_termsButton, m_supportButton, m_musicToggle,
           m_sfxToggle, m_notificationToggle, m_hapticsToggle, m_language, m_buildInfoLabel, m_customerIDLabel,
           m_syncOk, m_syncPending, m_syncNotOk, m_syncDisabled, m_connectToNetworkLabel, m_disconnectFromNetworkLabel,
           m_appleSignInIcon, m_googleSignInIcon, m_signInDisabledTooltipButton, m_signInDisabledTooltip,
           m_internetErrorState, UpdatingStatus, musicMute, sfxMute, hapticsDisabled, m_notificationsButton,
           m_notificationsDisabledImage, m_notificationsLabel, m_notificationsEnabledLocalization,
           m_notificationsDisabledLocalization, m_notificationsTooltipLocalization, m_playerComm);
    INJECTS(m_clientOperationManager, m_skerryServices, m_skerrySessionManager, m_networkProviderManager,
            m_hapticManager, m_localizer, m_gameNotificationsManager, m_supportDeskManager, m_pushNotificationsManager);
    METHODS(OpenTOS, OpenSupport, OpenCredits, OnSaveButtonClicked, ToggleMusic, ToggleSfx, ToggleNotifications,
            ToggleHaptics, EraseData, NotificationsInfoClicked, WiggleButtonEffect);
    STATE(m_customerId);
}

namespace {

// Takes a null object quietly, so a layout may leave out the icons and captions that go through
// here.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void SettingsPopup::OnAwake() {
    // These buttons are used without a null check, so the layout has to supply every one of them.
    const std::pair<Ref<Button>, void (SettingsPopup::*)()> actions[] = {
        {m_termsButton, &SettingsPopup::OpenTOS},
        {m_supportButton, &SettingsPopup::OpenSupport},
        {m_creditsButton, &SettingsPopup::OpenCredits},
        {m_saveProgressButton, &SettingsPopup::OnSaveButtonClicked},
        {m_musicToggle, &SettingsPopup::ToggleMusic},
        {m_sfxToggle, &SettingsPopup::ToggleSfx},
        {m_notificationToggle, &SettingsPopup::ToggleNotifications},
        {m_hapticsToggle, &SettingsPopup::ToggleHaptics},
        {m_eraseDataButton, &SettingsPopup::EraseData},
    };
    for (const auto& [button, action] : actions)
        button->OnClick().Add(this, action);
    Super::OnAwake();

    m_buildInfoLabel->SetArguments(
        {{"version", BuildConfig::BuildVersion()}, {"revision", BuildConfig::SvnRevision()}});
    // The stored number counts as muted when above zero: 1 shows the mark, 0 hides it.
    musicMute->SetEnabled(KeyValueStore::GetInt(AudioWrapper::MUTE_MUSIC_KEY) > 0);
    sfxMute->SetEnabled(KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) > 0);
    hapticsDisabled->SetEnabled(!m_hapticManager->HapticsEnabled());

    // The fallback text is kept as the id itself, not just shown: OpenSupport hands it on, so a
    // ticket from a player with no stored id carries "Not logged in".
    m_customerId = KeyValueStore::HasKey("LastCustomerId") ? KeyValueStore::GetString("LastCustomerId") : NotLoggedIn;
    m_customerIDLabel->SetArgument("customerId", m_customerId);
    // Without haptics the toggle's whole place goes, its caption with it, and the row closes up.
    m_hapticsToggle->GetTransform()->Parent()->GetSceneObject()->SetActive(m_hapticManager->IsSupported());

    m_language->OnClick().Add(this, [] { PopupHost::Show<LanguagePopup>(); });
    Show(m_signInDisabledTooltip, false);
    Show(m_signInDisabledTooltipButton, false);
}

void SettingsPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_internetErrorState->Init();
    UpdateNotificationsButton();
    UpdateNetworkButtonVisuals();
    UpdateSyncStatus();
    // Init goes on without waiting for the server's answer; the routine finishes by itself.
    StartRoutine(Ping());
    // The inbox is optional: when the component is missing or does not offer this interface, the
    // page opens without it. The unread mark is read once here, so an answer found later does not
    // change where the page opened.
    if (const Ref<ISettingsInbox> inbox = m_playerComm.As<ISettingsInbox>()) {
        inbox->Init(m_supportDeskManager->MessageReceived().Value());
    }
}

// UpdatingStatus stays up for exactly as long as the ping is awaited. The text is refreshed after
// it, because only then is there a new result to tell.
Routine SettingsPopup::Ping() {
    Show(UpdatingStatus, true);
    co_await m_internetErrorState->PingServer();
    Show(UpdatingStatus, false);
    m_internetErrorState->UpdateStatusText();
}

// Reads the account again, so that a link made or dropped since Init shows on the button.
void SettingsPopup::OnAppeared() {
    Super::OnAppeared();
    UpdateNetworkButtonVisuals();
}

// While a survey is open the key stops here and the base class never gets it, so the popup stays
// open under the survey.
void SettingsPopup::BackButtonPress() {
    if (const Ref<ISettingsInbox> inbox = m_playerComm.As<ISettingsInbox>(); inbox && inbox->IsSurveyOpen()) return;
    Super::BackButtonPress();
}

// Asked afresh on each call. It limits only new links: both places that use it also check for a
// connected network, and an account already linked keeps its button and sync icon.
bool SettingsPopup::IsEligibleToSignIn() const {
    return Skerry::Consents::IsFeatureEligible(Skerry::Consents::Fev::Login3rdParty);
}

void SettingsPopup::OpenTOS() {
    OpenPrivacyPage("SETTINGS/terms", false);
}

void SettingsPopup::EraseData() {
    OpenPrivacyPage("SETTINGS/erase", true);
}

// The page is fetched and read in the game as the first launch's links are, and how to erase the data is its last
// part, where the erase button opens it.
void SettingsPopup::OpenPrivacyPage(const std::string& titleId, bool atErasure) {
    // The page's address is built from the session, so without one the button does nothing.
    const Ref<Skerry::Session> session = m_skerryServices->Session();
    if (!session) return;
    HttpFields arguments;
    if (atErasure) arguments.emplace_back("scrollToErasure", "true");
    const std::string& locale = m_localizer->CurrentLocale();
    // The in-game page is the second choice, tried only when this reports that nothing was opened.
    // It gets the same locale and arguments, so both routes lead to the same page.
    if (Skerry::PrivacyWeb::Open(*session, locale, arguments)) return;
    const std::string address = Skerry::PrivacyWeb::Address(*session, locale, arguments);
    PagePopup::Open(
        m_localizer->GetTranslation(titleId), address, this,
        [atErasure](const Ref<PagePopup>& page) {
            // The erasure part is the last on the page, so going to the end is enough to reach it.
            if (atErasure) page->ShowEnd();
        },
        [address] { PageNotOpenedPopup::ShowFor(address); });
}

void SettingsPopup::OpenSupport() {
    m_supportDeskManager->ShowHelpCenter(m_customerId);
}

void SettingsPopup::OpenCredits() {
    PopupHost::Show<CreditsPopup>();
}

void SettingsPopup::ToggleMusic() {
    if (!musicMute) return;
    // ToggleStoredMute flips the stored value and its result sets the mark, so the two change
    // together.
    musicMute->SetEnabled(AudioWrapper::ToggleStoredMute(AudioWrapper::MUTE_MUSIC_KEY));
}

void SettingsPopup::ToggleSfx() {
    if (!sfxMute) return;
    sfxMute->SetEnabled(AudioWrapper::ToggleStoredMute(AudioWrapper::MUTE_SFX_KEY));
}

void SettingsPopup::ToggleHaptics() {
    m_hapticManager->SetHapticsEnabled(!m_hapticManager->HapticsEnabled());
    // Asks the manager again instead of reusing the value just sent, so the mark shows what the
    // manager now holds.
    hapticsDisabled->SetEnabled(!m_hapticManager->HapticsEnabled());
}

void SettingsPopup::ToggleNotifications() {
    const bool allowed = m_gameNotificationsManager->NotificationsAllowed();
    // The button is redrawn from the callback, once the permission has been dealt with, and not
    // from the value asked for: the request may end with the permission unchanged.
    m_gameNotificationsManager->SetNotificationsPermission(!allowed, false,
                                                           {this, &SettingsPopup::UpdateNotificationsButton});
    m_pushNotificationsManager->RefreshRegistration();
}

// Two separate questions are asked here. NotificationsEnabled decides whether the button is there
// at all, and NotificationsAllowed which caption and mark it carries.
void SettingsPopup::UpdateNotificationsButton() {
    const bool allowed = m_gameNotificationsManager->NotificationsAllowed();
    Show(m_notificationsButton, m_gameNotificationsManager->NotificationsEnabled());
    Show(m_notificationsDisabledImage, !allowed);
    if (m_notificationsLabel)
        m_notificationsLabel->SetText(
            (allowed ? m_notificationsEnabledLocalization : m_notificationsDisabledLocalization).Value);
}

void SettingsPopup::NotificationsInfoClicked() {
    if (const Ref<EventInfoTooltip> tooltip = PopupHost::ShowToolTip<EventInfoTooltip>("settings"))
        tooltip->SetLocalizationKey(m_notificationsTooltipLocalization.Value);
}

void SettingsPopup::WiggleButtonEffect(Ref<SceneObject> target) {
    // A target that is already moving is left alone, so quick taps do not stack one shake on
    // another. EndWith ties the movement to this popup.
    if (!target || Tween::IsTweening(target)) return;
    Tween::MoveLocalX(target, 10, 0.2f).Ease(EaseType::Shake).EndWith(this);
}

// Settles the caption, the provider icon and whether the button can be pressed, in that order. The
// eligibility check comes last because it may take back what the earlier branches allowed.
void SettingsPopup::UpdateNetworkButtonVisuals() {
    const bool connected = m_skerrySessionManager->IsAnyNetworkConnected();
    Show(m_connectToNetworkLabel, !connected);
    Show(m_disconnectFromNetworkLabel, connected);

    if (m_networkProviderManager->IsNetworkAvailable()) {
        const NetworkProvider provider = m_networkProviderManager->Provider();
        // An icon needs all three conditions. With Google as the device's provider and a Google
        // link, only the Google icon shows; if the account is linked to some other network,
        // neither does, though the caption still offers to disconnect.
        const auto shows = [&](NetworkProvider network) {
            return connected && provider == network && m_skerrySessionManager->IsNetworkConnected(network);
        };
        Show(m_appleSignInIcon, shows(NetworkProvider::ProviderSignInWithApple));
        Show(m_googleSignInIcon, shows(NetworkProvider::ProviderGoogle));
        m_saveProgressButton->SetInteractable(true);
    } else {
        Show(m_appleSignInIcon, false);
        Show(m_googleSignInIcon, false);
        // A device that offers no sign-in, such as a computer, still lets an account that was linked before go.
        m_saveProgressButton->SetInteractable(connected);
    }

    // Reached by a player with no link, on a device that offers sign-in, whom the consents do not
    // let sign in. The button goes dead and the tooltip button appears to explain it. A linked
    // player never gets here, and so can still disconnect.
    if (m_saveProgressButton->IsInteractable() && !connected && !IsEligibleToSignIn()) {
        m_saveProgressButton->SetInteractable(false);
        Show(m_signInDisabledTooltipButton, true);
    }
}

void SettingsPopup::UpdateSyncStatus() {
    // All four icons are cleared first, so at most one is showing when the method returns.
    for (const Ref<SceneObject>& icon : {m_syncOk, m_syncPending, m_syncNotOk, m_syncDisabled})
        Show(icon, false);
    // Comes before the status because it outranks it: a player who cannot sign in and has no link
    // sees the disabled icon even when the operation manager reports Ok.
    if (!IsEligibleToSignIn() && !m_skerrySessionManager->IsAnyNetworkConnected()) return Show(m_syncDisabled, true);
    using enum ClientOperationManager::SyncStatus;
    switch (m_clientOperationManager->CurrentSyncStatus()) {
        case Ok: return Show(m_syncOk, true);
        // Waiting and running look the same to the player, so they share an icon.
        case Pending:
        case Syncing: return Show(m_syncPending, true);
        case Failed: return Show(m_syncNotOk, true);
    }
}

void SettingsPopup::OnSaveButtonClicked() {
    if (m_skerrySessionManager->IsAnyNetworkConnected()) return DisconnectNetworks();
    // Has to be queued before Close, which sets the closing off. The sign-in popup then opens as
    // this one goes, not on top of it.
    onClose.push_back([] { PopupHost::GetOpenedPopup<SignInConnectPopup>(true); });
    Close();
}

// Nothing is disconnected until the player confirms through callback1; callback2 only closes the
// question.
void SettingsPopup::DisconnectNetworks() {
    const Ref<SignInDisconnectPopup> popup = PopupHost::Show<SignInDisconnectPopup>();
    popup->SetData(m_networkProviderManager->LocalizationKey());
    popup->callback1 = {this, [this, popup] {
                            popup->Close();
                            PopupHost::Show<SpinnerPopup>();
                            // The result is not looked at: the spinner goes either way, and the
                            // button is drawn from what the session manager then reports, so a
                            // failed attempt still shows the account as linked.
                            m_skerrySessionManager->DisconnectAccount({this, [this](bool) {
                                                                           PopupHost::CloseIfVisible<SpinnerPopup>();
                                                                           UpdateNetworkButtonVisuals();
                                                                       }});
                        }};
    popup->callback2 = {this, [popup] { popup->Close(); }};
}
