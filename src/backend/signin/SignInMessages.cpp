/*
 * Opens the popups that report a sign-in result. The named functions hand fixed text ids to Show,
 * which packs them into a content table for a GenericErrorPopup, used for success as well as
 * failure.
 */
#include "backend/signin/SignInMessages.h"

#include "backend/signin/INetworkProviderManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

namespace SignInMessages {

Ref<UI::Popup> Show(const std::string& title, const std::string& message, const std::string& argument) {
    ContentTable content{{"title", title}, {"message", message}, {"confirm", "GENERIC/ok"}};
    if (!argument.empty()) content.Set("argument", argument);
    return PopupHost::Show<GenericErrorPopup>(content);
}

Ref<UI::Popup> ShowSuccess(const INetworkProviderManager& network) {
    // A network key of "A/b" makes the argument "Network,A/b", which fills the name into the
    // message.
    return Show("SIGNIN/signInSuccessTitle", "SIGNIN/signInSuccessMessage", "Network," + network.LocalizationKey());
}

Ref<UI::Popup> ShowError() {
    return Show("SIGNIN/signInErrorTitle", "SIGNIN/signInErrorMessage");
}

Ref<UI::Popup> ShowNetworkError() {
    return Show("SIGNIN/signInNetworkErrorTitle", "SIGNIN/signInNetworkErrorMessage");
}

Ref<UI::Popup> ShowCancelled() {
    return Show("SIGNIN/signInCancelTitle", "SIGNIN/signInCancelMessage");
}

} // namespace SignInMessages
