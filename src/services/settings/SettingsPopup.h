#pragma once

#include <string>

#include "engine/inject/Inject.h"
#include "engine/net/Url.h"
#include "ui/localization/LocalizationKey.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class HapticManager;
class IGameNotificationsManager;
class INetworkProviderManager;
class IPushNotificationsManager;
class Image;
class InternetErrorState;
namespace Kestrom {
class Localizer;
}
class LocalizedRichText;
class PlayerCommSettingsIntegration;
class SkerryServices;
class SkerrySessionManager;
class SupportDeskManager;

// The map's settings: sound, music, haptics and notifications, the account and its cloud save, the language, and the
// ways to the credits, the terms, erasing the player's data and customer support. It reads the state when it opens and
// after each of its own actions, and does not follow changes made elsewhere meanwhile.
class SettingsPopup : public UI::Popup {
    DESCRIBED(SettingsPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void BackButtonPress() override;

    void OpenTOS();
    void OpenSupport();
    void OpenCredits();
    void OnSaveButtonClicked();
    void ToggleMusic();
    void ToggleSfx();
    void ToggleNotifications();
    void ToggleHaptics();
    void EraseData();
    void NotificationsInfoClicked();
    // Shakes a control sideways, as a no.
    void WiggleButtonEffect(Ref<SceneObject> target);

    bool IsEligibleToSignIn() const;
    Ref<PlayerCommSettingsIntegration> Inbox() const { return m_playerComm; }

    // What a player who is not logged in sees in place of the customer id.
    static constexpr const char* NotLoggedIn = "Not logged in";

private:
    // In the browser; without one, read in the game under the button's own text, or failing that, where it is.
    void OpenPrivacyPage(const std::string& titleId, bool atErasure);
    void OnAwake() override;
    void OnAppeared() override;
    void UpdateNotificationsButton();
    void UpdateNetworkButtonVisuals();
    void UpdateSyncStatus();
    void DisconnectNetworks();
    Routine Ping();

    Ref<Button> m_saveProgressButton;
    Ref<Button> m_eraseDataButton;
    Ref<Button> m_creditsButton;
    Ref<Button> m_termsButton;
    Ref<Button> m_supportButton;
    Ref<Button> m_musicToggle;
    Ref<Button> m_sfxToggle;
    Ref<Button> m_notificationToggle;
    Ref<Button> m_hapticsToggle;
    Ref<Button> m_language;
    Ref<LocalizedRichText> m_buildInfoLabel;
    Ref<LocalizedRichText> m_customerIDLabel;
    Ref<SceneObject> m_syncOk;
    Ref<SceneObject> m_syncPending;
    Ref<SceneObject> m_syncNotOk;
    Ref<SceneObject> m_syncDisabled;
    Ref<SceneObject> m_connectToNetworkLabel;
    Ref<SceneObject> m_disconnectFromNetworkLabel;
    Ref<SceneObject> m_appleSignInIcon;
    Ref<SceneObject> m_googleSignInIcon;
    Ref<SceneObject> m_signInDisabledTooltipButton;
    Ref<SceneObject> m_signInDisabledTooltip;
    Ref<InternetErrorState> m_internetErrorState;
    // Shown while the connection is pinged.
    Ref<SceneObject> UpdatingStatus;
    // Each is shown while its channel is off.
    Ref<Image> musicMute;
    Ref<Image> sfxMute;
    Ref<Image> hapticsDisabled;
    Ref<SceneObject> m_notificationsButton;
    Ref<SceneObject> m_notificationsDisabledImage;
    Ref<LocalizedRichText> m_notificationsLabel;
    LocalizationKey m_notificationsEnabledLocalization;
    LocalizationKey m_notificationsDisabledLocalization;
    LocalizationKey m_notificationsTooltipLocalization;

    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<INetworkProviderManager> m_networkProviderManager;
    Inject<HapticManager> m_hapticManager;
    Inject<Kestrom::Localizer> m_localizer;
    Inject<IGameNotificationsManager> m_gameNotificationsManager;
    Inject<SupportDeskManager> m_supportDeskManager;
    Inject<IPushNotificationsManager> m_pushNotificationsManager;

    std::string m_customerId;
    Ref<PlayerCommSettingsIntegration> m_playerComm;
};
