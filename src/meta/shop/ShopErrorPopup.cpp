/*
 * Puts a title and a message into the popup's labels, and lets a preview choose among the cases by
 * index. The cases share one method, which supplies the store's name before it sets the message.
 */
#include "meta/shop/ShopErrorPopup.h"

#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(ShopErrorPopup) {
    FIELDS(Message, Title, CanceledMessage, CanceledTitle, FailedMessage, FailedTitle);
    FIELDS(InitializationFailedMessage, InitializationFailedTitle, WaitingMessage, WaitingTitle);
    FIELDS(PendingMessage, PendingTitle, StoreGoogleKey);
}

bool ShopErrorPopup::ShowPopupPreview(int state) {
    constexpr std::array previews = {&ShopErrorPopup::UseFailMessage, &ShopErrorPopup::UseCancelMessage,
                                     &ShopErrorPopup::UseInitializationFailedMessage,
                                     &ShopErrorPopup::UseWaitingMessage};
    // State 0 previews the failure, 1 the cancel, 2 the failed initialization and 3 the waiting.
    // Any other state, such as -1 or 4, leaves the popup unchanged and returns false.
    if (state < 0 || state >= std::ssize(previews)) return false;
    (this->*previews[state])();
    return true;
}

void ShopErrorPopup::Use(const LocalizationKey& title, const LocalizationKey& message) {
    Title->SetText(title.Value);
    UpdateStoreNameLocalisation();
    Message->SetText(message.Value);
    Message->GetSceneObject()->SetActive(true);
}

void ShopErrorPopup::UpdateStoreNameLocalisation() {
    Message->SetLocalizableArgument("storeName", StoreGoogleKey.Value);
}
