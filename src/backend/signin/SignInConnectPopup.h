/*
 * Declares a popup that gets its buttons through reflection and its two managers by injection.
 * Init connects the button clicks to SignInWithNetworkProvider, which can also be called directly.
 */
#pragma once

#include "backend/kit/NetworkCredentials.h"
#include "ui/popups/Popup.h"

class Button;
class INetworkProviderManager;
class SkerrySessionManager;

// Invites the player to sign in with the build's network.
class SignInConnectPopup : public UI::Popup {
    DESCRIBED(SignInConnectPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void SignInWithNetworkProvider(Skerry::NetworkProvider network);
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    // After Init at most one of the two is active.
    Ref<Button> m_appleSignInButton;
    Ref<Button> m_googleSignInButton;

    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<INetworkProviderManager> m_networkProviderManager;
};
