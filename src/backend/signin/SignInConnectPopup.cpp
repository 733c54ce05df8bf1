/*
 * Offers the sign-in button that fits the build's network provider and starts the login when it is
 * clicked. Init reads the provider once, and that value decides both which button shows and which
 * network a click signs in to. The popup closes itself after a click, while a spinner popup stays
 * up until the login calls back.
 */
#include "backend/signin/SignInConnectPopup.h"

#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/SpinnerPopup.h"

using Skerry::NetworkProvider;

DESCRIBE(SignInConnectPopup) {
    FIELDS(m_appleSignInButton, m_googleSignInButton);
    INJECTS(m_skerrySessionManager, m_networkProviderManager);
}

void SignInConnectPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const NetworkProvider network = m_networkProviderManager->Provider();
    Streams::MergeAsUnit(m_appleSignInButton->Clicks(), m_googleSignInButton->Clicks())
        .Subscribe(this, [this, network] { SignInWithNetworkProvider(network); });

    // The dummy provider borrows the Apple button. A provider outside these three leaves both
    // hidden.
    m_googleSignInButton->GetSceneObject()->SetActive(network == NetworkProvider::ProviderGoogle);
    m_appleSignInButton->GetSceneObject()->SetActive(network == NetworkProvider::ProviderSignInWithApple ||
                                                     network == NetworkProvider::ProviderDummy);
}

void SignInConnectPopup::SignInWithNetworkProvider(NetworkProvider network) {
    if (m_skerrySessionManager->IsNetworkConnected(network)) {
        Debug::LogError("You need to disconnect from network first");
    } else {
        // The spinner goes up before the login starts, so a callback that comes at once still
        // finds it to close.
        PopupHost::Show<SpinnerPopup>();
        m_skerrySessionManager->LoginWithNetwork(network, [] { PopupHost::CloseIfVisible<SpinnerPopup>(); });
    }
    Close();
}
